// `menulis --headless`: the game with simulated time (exactly 1/60 s a frame), no window and
// no audio device, driven by a script and writing the trace. Frames are drawn only when a
// `shot` asks for a picture, so simulated time runs as fast as the game updates.
#pragma once
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "program_options.h"
#include "script.h"

namespace runner {

// Exit status: 0 when the script is done or the game ended itself; 2 for a script that cannot
// be read or has bad lines (each reported as "FILE:LINE: message" on `errors`, nothing run) and
// for a command that cannot do its work when it runs (a `solve` with no character set up: the
// run stops there, the message in the same form); 1 when a shot could not be written (the
// script still runs to its end).
int runHeadless(const ProgramOptions& options, std::FILE* errors);

// Runs parsed commands against the game, frame by frame. One per process: it installs the
// engine's sound engine, preferences, trace sink and host listener, and removes them again.
class HeadlessRunner {
public:
    HeadlessRunner(const ProgramOptions& options, std::FILE* trace, std::FILE* errors);
    ~HeadlessRunner();
    HeadlessRunner(const HeadlessRunner&) = delete;
    HeadlessRunner& operator=(const HeadlessRunner&) = delete;

    // Launches the game (frame 0) and runs the commands in order, stopping early when the
    // game ends or a command fails (scriptError). False when any shot failed.
    bool run(const std::vector<ScriptCommand>& commands);

    // The same in steps: the launch, then one command at a time (false: a shot failed).
    void launch();
    bool execute(const ScriptCommand& command);
    bool hasEnded() const;
    // Frames run since the launch (frame 0).
    long long frame() const;
    // "FILE:LINE: message" of the command that could not run; empty while all went well. Once
    // set, execute() does nothing more.
    const std::string& scriptError() const;

private:
    struct Engine;
    std::unique_ptr<Engine> engine_;
};

}  // namespace runner

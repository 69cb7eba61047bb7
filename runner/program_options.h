// Command-line options of the menulis program: the window by default, the scripted runner
// with --headless.
#pragma once
#include <string>

namespace runner {

struct ProgramOptions {
    bool headless = false;
    bool fullscreen = false;   // window only
    bool help = false;
    int width = 1024;          // pixels: the window's or the headless frame's size
    int height = 768;
    std::string dataDir;       // preferences folder; empty = the platform's per-user folder
    std::string assetDir;      // the assets' folder; empty = beside the program, else "."
    std::string traceFile;     // empty = no trace (window) / standard output (headless)
    std::string scriptFile = "-";  // headless: "-" reads standard input
    std::string shotsDir = ".";    // headless: where shot NAME writes NAME.png
};

// Fills `options`; on a bad or unknown option returns false with a one-line message.
bool parseProgramOptions(int argc, const char* const argv[], ProgramOptions& options,
                         std::string& error);

const char* programUsage();

}  // namespace runner

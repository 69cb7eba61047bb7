// Runs the built menulis program as a child process, as a user or CI would.
#pragma once
#include <string>
#include <vector>

struct ProgramRun {
    int exitCode = -1;  // -1 when it did not exit normally (a signal)
    std::string out;    // standard output
    std::string err;    // standard error
};

// args go to the program after its name; stdinText is its standard input. Runs in `folder`.
ProgramRun runMenulis(const std::vector<std::string>& args, const std::string& stdinText,
                      const std::string& folder);

// A folder under /tmp that is removed with everything in it when the object goes.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& text);
// The lines of a trace without its "log" lines (missing assets and other engine remarks).
std::vector<std::string> traceEvents(const std::string& traceText);

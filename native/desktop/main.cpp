// The menulis program: the game in a desktop window, or with --headless the scripted runner.
#include <cstdio>
#include <string>

#include "desktop_program.h"
#include "headless_runner.h"
#include "program_options.h"

int main(int argc, char** argv) {
    // Host calls and the trace a line at a time, even into a pipe.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    runner::ProgramOptions options;
    std::string error;
    if (!runner::parseProgramOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "menulis: %s\n%s", error.c_str(), runner::programUsage());
        return 2;
    }
    if (options.help) {
        std::fputs(runner::programUsage(), stdout);
        return 0;
    }
    if (options.headless) return runner::runHeadless(options, stderr);
    return runner::runDesktop(options, stderr);
}

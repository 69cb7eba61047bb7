// The menulis program: the game in a desktop window, or with --headless the scripted runner.
#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "desktop_program.h"
#include "headless_runner.h"
#include "kapur/assets.h"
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
    if (!options.assetDir.empty()) kapur::setAssetRoot(options.assetDir);
    // Without its assets the game shows and plays nothing; say once where it looked, rather
    // than leave only one line per missing file.
    struct stat folder;
    if (stat((kapur::assetRoot() + "/gfx").c_str(), &folder) != 0 || !S_ISDIR(folder.st_mode)) {
        std::fprintf(stderr, "menulis: no game assets in '%s'%s; --assets names their folder\n",
                     kapur::assetRoot().c_str(),
                     options.assetDir.empty() ? " (looked beside the program, then in the current folder)" : "");
    }
    if (options.headless) return runner::runHeadless(options, stderr);
    return runner::runDesktop(options, stderr);
}

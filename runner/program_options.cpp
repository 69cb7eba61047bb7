#include "program_options.h"

#include <cstdio>

namespace runner {
namespace {

bool parseSize(const char* text, int& width, int& height) {
    int w = 0, h = 0;
    char tail = 0;
    if (std::sscanf(text, "%dx%d%c", &w, &h, &tail) != 2) return false;
    if (w < 1 || h < 1 || w > 16384 || h > 16384) return false;
    width = w;
    height = h;
    return true;
}

}  // namespace

const char* programUsage() {
    return "usage: menulis [--fullscreen] [--size WxH] [--data-dir DIR] [--trace FILE]\n"
           "       menulis --headless [--script FILE|-] [--trace FILE] [--shots DIR]\n"
           "               [--size WxH] [--data-dir DIR]\n"
           "  --fullscreen     open the window full screen (F11 toggles)\n"
           "  --size WxH       window or frame size in pixels (default 1024x768)\n"
           "  --data-dir DIR   folder of the preferences store\n"
           "  --trace FILE     write the event trace to FILE (headless default: stdout)\n"
           "  --headless       run a script with simulated time, no window, no audio\n"
           "  --script FILE    the script to run; - reads standard input (the default)\n"
           "  --shots DIR      where 'shot NAME' writes NAME.png (default: .)\n"
           "  --help           this text\n"
           "script: one command a line (docs/RUNNER.md lists them all), among them\n"
           "  solve [S]        trace the writing scene's character right, stroke by stroke along\n"
           "                   its centre line, in S seconds (default 2.5); waits for it to be set up\n"
           "  scribble [S]     the same strokes, each beside the letter: judged wrong\n";
}

bool parseProgramOptions(int argc, const char* const argv[], ProgramOptions& options,
                         std::string& error) {
    bool sawWindowOnly = false, sawHeadlessOnly = false;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        const bool takesValue = option == "--size" || option == "--data-dir" ||
                                option == "--trace" || option == "--script" || option == "--shots";
        if (takesValue && i + 1 >= argc) {
            error = option + " needs a value";
            return false;
        }
        if (option == "--help" || option == "-h") {
            options.help = true;
        } else if (option == "--headless") {
            options.headless = true;
        } else if (option == "--fullscreen") {
            options.fullscreen = true;
            sawWindowOnly = true;
        } else if (option == "--size") {
            if (!parseSize(argv[++i], options.width, options.height)) {
                error = std::string("--size wants WIDTHxHEIGHT in pixels, not '") + argv[i] + "'";
                return false;
            }
        } else if (option == "--data-dir") {
            options.dataDir = argv[++i];
        } else if (option == "--trace") {
            options.traceFile = argv[++i];
        } else if (option == "--script") {
            options.scriptFile = argv[++i];
            sawHeadlessOnly = true;
        } else if (option == "--shots") {
            options.shotsDir = argv[++i];
            sawHeadlessOnly = true;
        } else {
            error = "unknown option '" + option + "'";
            return false;
        }
    }
    if (options.headless && sawWindowOnly) {
        error = "--fullscreen has no meaning with --headless";
        return false;
    }
    if (!options.headless && sawHeadlessOnly) {
        error = "--script and --shots need --headless";
        return false;
    }
    return true;
}

}  // namespace runner

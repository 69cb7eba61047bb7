/*
 * Reads the command line into a ProgramOptions in one pass and holds the usage text. Each option
 * writes its field as it is met, so the last of a repeated option wins, and after a failure the
 * fields set before the bad option stay changed. Whether the options fit together is judged after
 * the loop, so their order does not matter: --headless may follow --script.
 */
#include "program_options.h"

#include <cstdio>

namespace runner {
namespace {

// 1-16384 in plain decimal digits; anything else (a sign, blanks, a number that would wrap) is
// refused.
bool parsePixels(const std::string& text, int& out) {
    // Five digits keep the value at 99999 or less, so the sum below cannot overflow an int.
    // Leading zeros count as digits too: 01024 passes, 001024 does not.
    if (text.empty() || text.size() > 5) return false;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    if (value < 1 || value > 16384) return false;
    out = value;
    return true;
}

// Splits at the first 'x'. A second one lands in the height part and is refused there, so 800x600
// passes and 800x600x2 does not. Width and height are written only when both halves are good,
// which leaves the defaults alone after an error.
bool parseSize(const std::string& text, int& width, int& height) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    int w = 0, h = 0;
    if (!parsePixels(text.substr(0, x), w) || !parsePixels(text.substr(x + 1), h)) return false;
    width = w;
    height = h;
    return true;
}

}  // namespace

const char* programUsage() {
    return "usage: menulis [--fullscreen] [--size WxH] [--data-dir DIR] [--assets DIR] [--trace FILE]\n"
           "       menulis --headless [--script FILE|-] [--trace FILE] [--shots DIR]\n"
           "               [--size WxH] [--data-dir DIR] [--assets DIR]\n"
           "  --fullscreen     open the window full screen (F11 toggles)\n"
           "  --size WxH       window or frame size in pixels, 1-16384 each (default 1024x768)\n"
           "  --data-dir DIR   folder of the preferences store, DIR/prefs.txt (default\n"
           "                   $XDG_DATA_HOME/tamarek/menulis, else ~/.local/share/tamarek/menulis)\n"
           "  --assets DIR     folder of the game's gfx/, sfx/, fonts/ (default: 'assets' beside\n"
           "                   the program, else the current folder)\n"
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
        // Each option that reads argv[++i] below must be in this list, since the check that
        // follows keeps that read inside argv. The next word is the value whatever it looks like:
        // "--trace --headless" names the trace file "--headless".
        const bool takesValue = option == "--size" || option == "--data-dir" || option == "--assets" ||
                                option == "--trace" || option == "--script" || option == "--shots";
        if (takesValue && i + 1 >= argc) {
            error = option + " needs a value";
            return false;
        }
        if (option == "--help" || option == "-h") {
            // Parsing goes on after this, so an unknown option later in the line still makes the
            // call fail.
            options.help = true;
        } else if (option == "--headless") {
            options.headless = true;
        } else if (option == "--fullscreen") {
            options.fullscreen = true;
            sawWindowOnly = true;
        } else if (option == "--size") {
            if (!parseSize(argv[++i], options.width, options.height)) {
                error = "--size wants WIDTHxHEIGHT in pixels, 1-16384 each";
                return false;
            }
        } else if (option == "--data-dir") {
            options.dataDir = argv[++i];
        } else if (option == "--assets") {
            options.assetDir = argv[++i];
        } else if (option == "--trace") {
            options.traceFile = argv[++i];
        } else if (option == "--script") {
            options.scriptFile = argv[++i];
            // The flag is needed because scriptFile is "-" by default: its value alone cannot tell
            // whether --script was given.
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

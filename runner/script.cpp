/*
 * Turns script text into a list of commands and a list of error messages, one line at a time.
 * parseScript splits a line into words and hands them to a LineParser, whose method for the verb
 * checks them and fills the ScriptCommand. An empty string back means the line is good; any other
 * gets its file and line in front, and the command is dropped. Reading goes on after an error, so
 * one pass reports all the bad lines. Nothing is run here, but the ranges are checked here, so
 * that the later casts to int, unsigned and float fit.
 */
#include "script.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "RunnerHooks.h"

namespace runner {
namespace {

// Design points; a million is far off any screen and still exact in a float.
constexpr double kFarthestCoordinate = 1e6;
// Seconds (about four months of frames), so that a frame count always fits.
constexpr double kLongestWait = 1e7;

// Plain decimal only: an optional sign, digits, an optional fraction ("2", "-0.5", "+3.",
// ".25"). strtod alone would also take "0x10", "1e3", "inf" and stop at a NUL byte.
bool isPlainDecimal(const std::string& word, bool fractionAllowed) {
    // Steps over one leading sign, if there is one.
    size_t at = word.empty() || (word[0] != '-' && word[0] != '+') ? 0 : 1;
    size_t digits = 0;
    bool point = false;
    for (; at < word.size(); ++at) {
        const char c = word[at];
        if (c >= '0' && c <= '9') {
            ++digits;
        } else if (c == '.' && fractionAllowed && !point) {
            point = true;
        } else {
            return false;
        }
    }
    // Refuses an empty word, a lone sign and a lone ".", which pass the loop without a digit.
    return digits > 0;
}

// Writes `out` only on success.
bool parseNumber(const std::string& word, double& out) {
    if (!isPlainDecimal(word, true)) return false;
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it on success, so an old ERANGE would
    // refuse a good number.
    errno = 0;
    const double value = std::strtod(word.c_str(), &end);
    if (*end != '\0' || errno == ERANGE || !std::isfinite(value)) return false;
    out = value;
    return true;
}

// Both bounds are inclusive, and callers choose them to fit the type they cast the result to. With
// no fraction allowed, even "5." is refused. A number too long for long long is caught by ERANGE.
bool parseInteger(const std::string& word, long long low, long long high, long long& out) {
    if (!isPlainDecimal(word, false)) return false;
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(word.c_str(), &end, 10);
    if (*end != '\0' || errno == ERANGE || value < low || value > high) return false;
    out = value;
    return true;
}

// A word of the script as a message shows it: in quotes, bytes that are not printable ASCII
// as \xNN (no escape codes reach the terminal), and at most 40 of them.
std::string quoted(const std::string& word) {
    constexpr size_t kShown = 40;
    std::string text = "'";
    for (size_t i = 0; i < word.size() && i < kShown; ++i) {
        const unsigned char c = static_cast<unsigned char>(word[i]);
        // The backslash is escaped too, as \x5c, so that \x41 typed in a script cannot be taken
        // for an escaped byte.
        if (c >= 0x20 && c < 0x7f && c != '\\') {
            text += char(c);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            text += escaped;
        }
    }
    text += "'";
    // A word of 50 bytes shows its first 40 and then "(50 bytes, cut)"; one of exactly 40 is shown
    // whole.
    if (word.size() > kShown) text += " (" + std::to_string(word.size()) + " bytes, cut)";
    return text;
}

// Reads one command from its words; returns an error message, empty when the line is good.
class LineParser {
public:
    // Keeps references to all three arguments, so they must outlive the parser. parseScript
    // creates it and calls parse() in one statement.
    LineParser(const std::vector<std::string>& words, ScriptCommand& command,
               const std::function<bool(const std::string&)>& isKnownScene)
        : words_(words), command_(command), isKnownScene_(isKnownScene) {}

    // Needs at least one word, as words_[0] is read unchecked; parseScript skips blank lines for
    // this reason. A new verb needs its line here and a method that sets the kind.
    std::string parse() {
        const std::string& verb = words_[0];
        if (verb == "wait") return parseWait();
        if (verb == "down") return parseTouch(CommandKind::Down);
        if (verb == "move") return parseTouch(CommandKind::Move);
        if (verb == "up") return parseTouch(CommandKind::Up);
        if (verb == "tap") return parseTap();
        if (verb == "path") return parsePath();
        if (verb == "back") return parseBare(CommandKind::Back);
        if (verb == "background") return parseBare(CommandKind::Background);
        if (verb == "foreground") return parseBare(CommandKind::Foreground);
        if (verb == "dump") return parseBare(CommandKind::Dump);
        if (verb == "surface") return parseSurface();
        if (verb == "shot") return parseShot();
        if (verb == "goto") return parseGoto();
        if (verb == "set") return parseSet();
        if (verb == "monkey") return parseMonkey();
        if (verb == "solve") return parseCharacterTrace(CommandKind::Solve);
        if (verb == "scribble") return parseCharacterTrace(CommandKind::Scribble);
        return "unknown command " + quoted(verb);
    }

private:
    std::string usage(const char* form) const { return "usage: " + std::string(form); }

    std::string parseWait() {
        command_.kind = CommandKind::Wait;
        if (words_.size() != 2) return usage("wait SECONDS");
        if (!parseNumber(words_[1], command_.seconds) || command_.seconds < 0) {
            return "wait needs a number of seconds >= 0, not " + quoted(words_[1]);
        }
        if (command_.seconds > kLongestWait) return "wait takes at most 10000000 seconds, not " + quoted(words_[1]);
        return {};
    }

    // Reads the words at `at` and `at + 1`, so the caller must have checked the word count first.
    // The point is written only when both coordinates are good.
    std::string parsePoint(size_t at, kapur::Vec2& point) const {
        double x = 0, y = 0;
        // Far off the screen is allowed; past what a float holds is not a place at all.
        if (!parseNumber(words_[at], x) || std::fabs(x) > kFarthestCoordinate)
            return quoted(words_[at]) + " is not a coordinate";
        if (!parseNumber(words_[at + 1], y) || std::fabs(y) > kFarthestCoordinate)
            return quoted(words_[at + 1]) + " is not a coordinate";
        point = {float(x), float(y)};
        return {};
    }

    std::string parseTouch(CommandKind kind) {
        command_.kind = kind;
        if (words_.size() != 3 && words_.size() != 4) return usage((words_[0] + " X Y [ID]").c_str());
        kapur::Vec2 point;
        std::string error = parsePoint(1, point);
        if (!error.empty()) return error;
        command_.points = {point};
        // Without an ID, touchId keeps the value a new ScriptCommand starts with.
        if (words_.size() == 4) {
            long long id = 0;
            if (!parseInteger(words_[3], 0, 1000, id)) {
                return "touch id must be an integer 0-1000, not " + quoted(words_[3]);
            }
            command_.touchId = int(id);
        }
        return {};
    }

    std::string parseTap() {
        command_.kind = CommandKind::Tap;
        if (words_.size() != 3) return usage("tap X Y");
        kapur::Vec2 point;
        std::string error = parsePoint(1, point);
        if (!error.empty()) return error;
        command_.points = {point};
        return {};
    }

    std::string parsePath() {
        command_.kind = CommandKind::Path;
        // The verb, the duration and two points make 6 words, and each further point adds 2. An
        // odd count therefore means an X without its Y: "path 1 10 10 20" has 5 words and is
        // refused.
        if (words_.size() < 6 || words_.size() % 2 != 0) {
            return usage("path SECONDS X1 Y1 X2 Y2 ... (two points or more)");
        }
        // Zero is refused here, though wait accepts it.
        if (!parseNumber(words_[1], command_.seconds) || command_.seconds <= 0) {
            return "path needs a duration in seconds > 0, not " + quoted(words_[1]);
        }
        if (command_.seconds > kLongestWait) return "path takes at most 10000000 seconds, not " + quoted(words_[1]);
        for (size_t at = 2; at < words_.size(); at += 2) {
            kapur::Vec2 point;
            std::string error = parsePoint(at, point);
            if (!error.empty()) return error;
            command_.points.push_back(point);
        }
        return {};
    }

    std::string parseBare(CommandKind kind) {
        command_.kind = kind;
        if (words_.size() != 1) return words_[0] + " takes no arguments";  // words_[0] is a known verb
        return {};
    }

    std::string parseSurface() {
        command_.kind = CommandKind::Surface;
        if (words_.size() != 3) return usage("surface WIDTH HEIGHT");
        long long width = 0, height = 0;
        if (!parseInteger(words_[1], 1, 16384, width) || !parseInteger(words_[2], 1, 16384, height)) {
            return "surface needs two pixel sizes 1-16384";
        }
        command_.width = int(width);
        command_.height = int(height);
        return {};
    }

    std::string parseShot() {
        command_.kind = CommandKind::Shot;
        if (words_.size() != 2) return usage("shot NAME");
        // The name cannot hold a blank or a '#', because splitWords has already cut the line
        // there.
        command_.name = words_[1];
        return {};
    }

    std::string parseGoto() {
        command_.kind = CommandKind::Goto;
        if (words_.size() != 2) return usage("goto CLASS");
        // Asked while parsing, so a misspelt class is reported together with the script's other
        // errors. The callback keeps this parser independent of the scene table.
        if (!isKnownScene_(words_[1])) return "no scene class " + quoted(words_[1]);
        command_.name = words_[1];
        return {};
    }

    std::string parseSet() {
        command_.kind = CommandKind::Set;
        if (words_.size() != 3) return usage("set NAME VALUE");
        if (!isSettableVariable(words_[1])) {
            // The names are spelled out by hand and must be kept in step with what
            // isSettableVariable accepts.
            return "set knows kategoriSelected, abjad, itemSelected, demo, hint and progress, not " + quoted(words_[1]);
        }
        long long value = 0;
        if (!parseInteger(words_[2], INT_MIN, INT_MAX, value)) {
            return quoted(words_[2]) + " is not an integer";
        }
        // The switches are a stricter case of the integer check above: "set hint 2" would fail
        // here if hint is a switch, while a selection may take any int.
        if (isTeachingSwitchName(words_[1]) && value != 0 && value != 1) return "set " + words_[1] + " takes 0 (off) or 1 (on)";
        command_.name = words_[1];
        command_.value = int(value);
        return {};
    }

    std::string parseMonkey() {
        command_.kind = CommandKind::Monkey;
        if (words_.size() != 3) return usage("monkey COUNT SEED");
        long long count = 0, seed = 0;
        if (!parseInteger(words_[1], 1, 10000000, count)) {
            return "monkey needs a count 1-10000000, not " + quoted(words_[1]);
        }
        // The seed is read as a long long because the upper half of the unsigned range does not
        // fit in an int.
        if (!parseInteger(words_[2], 0, UINT_MAX, seed)) {
            return "monkey needs a seed 0-" + std::to_string(UINT_MAX) + ", not " + quoted(words_[2]);
        }
        command_.count = int(count);
        command_.seed = unsigned(seed);
        return {};
    }

    std::string parseCharacterTrace(CommandKind kind) {
        command_.kind = kind;
        // Set before the optional word is read, so a bare "solve" keeps the default and "solve 4"
        // replaces it with 4.
        command_.seconds = kDefaultCharacterSeconds;
        if (words_.size() > 2) return usage((words_[0] + " [SECONDS]").c_str());
        // The size test comes first, so words_[1] is read only when it exists.
        if (words_.size() == 2 &&
            (!parseNumber(words_[1], command_.seconds) || command_.seconds <= 0 || command_.seconds > 600)) {
            return words_[0] + " needs a drawing time in seconds, more than 0 and at most 600, not " +
                   quoted(words_[1]);
        }
        return {};
    }

    const std::vector<std::string>& words_;
    ScriptCommand& command_;
    const std::function<bool(const std::string&)>& isKnownScene_;
};

// Cuts the line at the first '#', then splits it at white space: "tap 5 6 # hi" gives tap, 5 and
// 6. Without a '#', find returns npos and substr keeps the whole line. The '\r' of a Windows line
// ending counts as white space and disappears too.
std::vector<std::string> splitWords(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line.substr(0, line.find('#')));
    std::string word;
    while (in >> word) words.push_back(word);
    return words;
}

}  // namespace

// Accepts names of both groups; parseSet then limits the switches to 0 and 1.
bool isSettableVariable(const std::string& name) { return isSelectionName(name) || isTeachingSwitchName(name); }

// fileName serves only as the prefix of messages; no file is opened here. isKnownScene is called
// only for a goto with exactly one argument.
ParsedScript parseScript(const std::string& text, const std::string& fileName,
                         const std::function<bool(const std::string&)>& isKnownScene) {
    ParsedScript result;
    // A byte-order mark, as some editors write at the start of a UTF-8 file, is not a command.
    const char kByteOrderMark[] = "\xef\xbb\xbf";
    // compare looks at no more than the first three bytes, and a shorter text simply does not
    // match.
    std::istringstream in(text.compare(0, 3, kByteOrderMark) == 0 ? text.substr(3) : text);
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        // Counted before blank and comment lines are skipped, so that the number matches the one
        // an editor shows.
        ++lineNumber;
        const std::vector<std::string> words = splitWords(line);
        if (words.empty()) continue;
        // A fresh command for each line: parsePath appends its points, and values from an earlier
        // line must not carry over.
        ScriptCommand command;
        command.line = lineNumber;
        const std::string error = LineParser(words, command, isKnownScene).parse();
        if (error.empty()) {
            result.commands.push_back(command);
        } else {
            result.errors.push_back(fileName + ":" + std::to_string(lineNumber) + ": " + error);
        }
    }
    return result;
}

}  // namespace runner

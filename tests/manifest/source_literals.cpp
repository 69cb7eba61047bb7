/*
 * Finds the string literals of C++ source text without compiling it. scanSource walks the text
 * once, blanks out comments in place and records each literal with its text, line and start and
 * end offsets. The blanked code keeps the length of the source, so these offsets are valid
 * positions in it. arrayLiterals and literalFirstArguments build on that: they find an identifier
 * in the code, step over spaces and brackets, and use the offsets to pick out the literals. The
 * preprocessor is not run, so names in #include lines and literals in inactive #if branches are
 * recorded too.
 */
#include "source_literals.h"

#include <algorithm>
#include <cctype>
#include <dirent.h>
#include <fstream>
#include <sstream>

namespace {

// The cast is needed because isalnum is undefined for negative values, which a plain char may hold
// for bytes outside ASCII.
bool isIdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

bool hasSuffix(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The identifier or number token that ends just before `at` ("" if none).
std::string tokenBefore(const std::string& code, size_t at) {
    // Walks back over the whole token, so in u8R"(...)" it returns "u8R" and in 1'000 it returns
    // "1".
    size_t begin = at;
    while (begin > 0 && isIdentifierChar(code[begin - 1])) --begin;
    return code.substr(begin, at - begin);
}

// The whole token must match, so an identifier that merely ends in R is no prefix.
bool isRawStringPrefix(const std::string& token) {
    return token == "R" || token == "u8R" || token == "uR" || token == "UR" || token == "LR";
}

char unescaped(char c) {
    switch (c) {
        case 'n': return '\n';
        case 't': return '\t';
        case 'r': return '\r';
        case '0': return '\0';
        default: return c;  // \\ \" \' and anything the game's paths would never use
    }
}

// An empty range counts as space, so two literals that touch are joined as well.
bool onlySpaceBetween(const std::string& code, size_t from, size_t to) {
    for (size_t i = from; i < to; ++i)
        if (!std::isspace(static_cast<unsigned char>(code[i]))) return false;
    return true;
}

// May return code.size(), so callers check the bound before they read a character.
size_t skipSpace(const std::string& code, size_t at) {
    while (at < code.size() && std::isspace(static_cast<unsigned char>(code[at]))) ++at;
    return at;
}

// Start offsets of `name` standing as a whole identifier in the comment-free code.
std::vector<size_t> identifierOffsets(const SourceFile& file, const std::string& name) {
    std::vector<size_t> found;
    // find would match an empty name at every position.
    if (name.empty()) return found;
    const std::string& code = file.code;
    for (size_t at = code.find(name); at != std::string::npos; at = code.find(name, at + 1)) {
        const bool startsToken = at == 0 || !isIdentifierChar(code[at - 1]);
        const bool endsToken = at + name.size() == code.size() || !isIdentifierChar(code[at + name.size()]);
        // A literal may contain the name as a word of its own, and that is no use of the
        // identifier.
        const bool insideLiteral = std::any_of(file.literals.begin(), file.literals.end(),
                                               [at](const SourceLiteral& l) { return at > l.offset && at < l.end; });
        if (startsToken && endsToken && !insideLiteral) found.push_back(at);
    }
    return found;
}

// Literals are stored in ascending offset order, which allows the early break. The pointer refers
// into file.literals and is valid only while that list is unchanged.
const SourceLiteral* literalAt(const SourceFile& file, size_t offset) {
    for (const SourceLiteral& literal : file.literals) {
        if (literal.offset == offset) return &literal;
        if (literal.offset > offset) break;
    }
    return nullptr;
}

// Offset just past the bracket that closes the one at `open`, skipping literals; npos if none.
size_t pastClosing(const SourceFile& file, size_t open) {
    // `open` must be the position of a bracket. Only brackets of that same kind are counted, so
    // the others are assumed to be balanced.
    const char opening = file.code[open];
    const char closing = opening == '{' ? '}' : opening == '[' ? ']' : ')';
    int depth = 0;
    for (size_t at = open; at < file.code.size(); ++at) {
        if (const SourceLiteral* literal = literalAt(file, at)) {
            // Jumps to the closing quote, and the loop's ++at then steps past it. A bracket inside
            // a literal, as in {"}", "a"}, thus does not change the depth.
            at = literal->end - 1;
            continue;
        }
        if (file.code[at] == opening) ++depth;
        if (file.code[at] == closing && --depth == 0) return at + 1;
    }
    return std::string::npos;
}

}  // namespace

SourceFile scanSource(const std::string& name, const std::string& source) {
    SourceFile file;
    file.name = name;
    file.code = source;
    std::string& code = file.code;
    int line = 1;
    size_t previousEnd = std::string::npos;  // end of the last literal, to join "a" "b"
    size_t at = 0;

    // Comments before this literal are already blanked, so two literals with only a comment
    // between them are joined as well. A joined literal keeps the offset and line of its first
    // part and takes the end of its last.
    auto addLiteral = [&](size_t offset, int literalLine, std::string text, size_t end) {
        if (previousEnd != std::string::npos && !file.literals.empty() && onlySpaceBetween(code, previousEnd, offset)) {
            file.literals.back().text += text;
            file.literals.back().end = end;
        } else {
            file.literals.push_back({std::move(text), offset, literalLine, end});
        }
        previousEnd = end;
    };

    while (at < code.size()) {
        const char c = code[at];
        if (c == '\n') {
            ++line;
            ++at;
        } else if (c == '/' && at + 1 < code.size() && code[at + 1] == '/') {
            while (at < code.size() && code[at] != '\n') code[at++] = ' ';
        } else if (c == '/' && at + 1 < code.size() && code[at + 1] == '*') {
            const size_t close = code.find("*/", at + 2);
            const size_t end = close == std::string::npos ? code.size() : close + 2;
            for (; at < end; ++at) {
                // Line breaks stay in place, which keeps both the line count and the layout of the
                // code.
                if (code[at] == '\n') ++line;
                else code[at] = ' ';
            }
            if (close == std::string::npos) break;
        } else if (c == '"' && isRawStringPrefix(tokenBefore(code, at))) {
            const size_t open = code.find('(', at);
            if (open == std::string::npos) break;
            // The delimiter between the quote and the bracket is part of the closing mark:
            // R"x(a)"b)x" ends at )x" and its text is a)"b.
            const std::string closing = ")" + code.substr(at + 1, open - at - 1) + "\"";
            const size_t close = code.find(closing, open + 1);
            if (close == std::string::npos) break;
            const size_t end = close + closing.size();
            const int startLine = line;
            // A raw string may span lines, so its line breaks are counted here; the literal itself
            // gets the line on which it starts.
            line += int(std::count(code.begin() + at, code.begin() + end, '\n'));
            addLiteral(at, startLine, code.substr(open + 1, close - open - 1), end);
            at = end;
        } else if (c == '"') {
            std::string text;
            size_t i = at + 1;
            while (i < code.size() && code[i] != '"' && code[i] != '\n') {
                // An escape is taken as a pair, so \" does not end the literal.
                if (code[i] == '\\' && i + 1 < code.size()) {
                    text += unescaped(code[i + 1]);
                    i += 2;
                } else {
                    text += code[i++];
                }
            }
            if (i >= code.size() || code[i] != '"') break;  // unterminated
            addLiteral(at, line, std::move(text), i + 1);
            at = i + 1;
        } else if (c == '\'') {
            // A quote after a token that starts with a digit separates digits; treated as a
            // character literal it would swallow the code up to the next quote.
            const std::string token = tokenBefore(code, at);
            if (!token.empty() && std::isdigit(static_cast<unsigned char>(token[0]))) {
                ++at;  // a digit separator: 1'000
                continue;
            }
            // Character literals are stepped over so that '"' does not open a string. The step of
            // 2 after a backslash carries the scan past the inner quote of '\''.
            size_t i = at + 1;
            while (i < code.size() && code[i] != '\'' && code[i] != '\n') i += code[i] == '\\' ? 2 : 1;
            if (i >= code.size() || code[i] != '\'') break;
            at = i + 1;
        } else {
            ++at;
        }
    }
    return file;
}

std::vector<SourceFile> scanFolder(const std::string& folder) {
    std::vector<std::string> names;
    // A folder that cannot be opened gives no names and so an empty result. Subfolders are not
    // entered.
    if (DIR* dir = opendir(folder.c_str())) {
        while (dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            if (hasSuffix(name, ".cpp") || hasSuffix(name, ".h")) names.push_back(name);
        }
        closedir(dir);
    }
    // readdir promises no order; sorting makes the order of entries and problems the same on every
    // run.
    std::sort(names.begin(), names.end());
    std::vector<SourceFile> files;
    for (const std::string& name : names) {
        std::ifstream in(folder + "/" + name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        files.push_back(scanSource(name, text.str()));
    }
    return files;
}

std::vector<std::string> arrayLiterals(const SourceFile& file, const std::string& name) {
    const std::string& code = file.code;
    // Goes through all uses of the name until one is followed by an initialiser; a use such as
    // kNames[i] + ".png" is passed over.
    for (size_t start : identifierOffsets(file, name)) {
        size_t at = skipSpace(code, start + name.size());
        // The brackets are optional, and whatever size they hold is skipped.
        if (at < code.size() && code[at] == '[') {
            at = pastClosing(file, at);
            if (at == std::string::npos) continue;
            at = skipSpace(code, at);
        }
        if (at >= code.size() || code[at] != '=') continue;
        at = skipSpace(code, at + 1);
        if (at >= code.size() || code[at] != '{') continue;
        const size_t end = pastClosing(file, at);
        if (end == std::string::npos) continue;
        std::vector<std::string> found;
        // Takes every literal between the braces, including those in nested braces, in source
        // order.
        for (const SourceLiteral& literal : file.literals)
            if (literal.offset > at && literal.offset < end) found.push_back(literal.text);
        return found;
    }
    return {};
}

std::vector<std::string> literalFirstArguments(const SourceFile& file, const std::string& callee) {
    const std::string& code = file.code;
    std::vector<std::string> found;
    for (size_t start : identifierOffsets(file, callee)) {
        size_t at = skipSpace(code, start + callee.size());
        if (at >= code.size() || code[at] != '(') continue;
        // literalAt gives null when the first argument does not begin with a literal, and the call
        // is then left out. Repeated calls with the same literal are all kept.
        if (const SourceLiteral* literal = literalAt(file, skipSpace(code, at + 1))) found.push_back(literal->text);
    }
    return found;
}

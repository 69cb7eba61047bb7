// The string literals of a C++ source file, for tests that check what the game's code names.
// A small lexer, not a parser: it knows comments, string, raw string and character literals,
// which is all it takes to tell a real "gfx/..." from one inside a comment.
#pragma once
#include <string>
#include <vector>

struct SourceLiteral {
    std::string text;   // contents after escapes; adjacent literals ("a" "b") are joined
    size_t offset = 0;  // of the opening quote in SourceFile::code
    int line = 1;       // 1-based line of the opening quote
    size_t end = 0;     // just past the closing quote (of the last piece when joined)
};

struct SourceFile {
    std::string name;  // file name without folder, for messages ("SceneMenu.cpp")
    // The source with every comment blanked to spaces (same length, newlines kept), so that
    // searches for identifiers never match commented-out code.
    std::string code;
    std::vector<SourceLiteral> literals;  // in source order
};

// Lexes `source`. Broken input (an unterminated literal or comment) ends the scan there.
SourceFile scanSource(const std::string& name, const std::string& source);

// Every file of `folder` ending in .cpp or .h, sorted by name; none when the folder is missing.
std::vector<SourceFile> scanFolder(const std::string& folder);

// The literals inside the braces of `name[...] = { ... }` (or `name = { ... }`), in order;
// empty when the file defines no such array.
std::vector<std::string> arrayLiterals(const SourceFile& file, const std::string& name);

// The first argument of every call `callee("...", ...)` whose first argument is a literal.
std::vector<std::string> literalFirstArguments(const SourceFile& file, const std::string& callee);

// The headless runner's script: one command a line, '#' starts a comment, coordinates in design
// points (y up), times in seconds. The whole script is checked before anything runs.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "kapur/types.h"

namespace runner {

enum class CommandKind {
    Wait,        // wait S
    Down,        // down X Y [ID]
    Move,        // move X Y [ID]
    Up,          // up X Y [ID]
    Tap,         // tap X Y
    Path,        // path S X1 Y1 X2 Y2 ...
    Back,        // back
    Background,  // background
    Foreground,  // foreground
    Surface,     // surface W H
    Shot,        // shot NAME
    Dump,        // dump
    Goto,        // goto CLASS
    Set,         // set NAME VALUE
    Monkey,      // monkey N SEED
    Solve,       // solve [S]: the character the writing scene has set up, traced right
    Scribble,    // scribble [S]: the same character traced wrong, beside the letter
};

// Drawing time of a whole character for solve and scribble when the line gives none.
constexpr double kDefaultCharacterSeconds = 2.5;

struct ScriptCommand {
    CommandKind kind = CommandKind::Wait;
    int line = 0;                     // 1-based line in the script
    double seconds = 0;               // wait, path, solve, scribble
    std::vector<kapur::Vec2> points;  // down, move, up, tap: one; path: two or more
    int touchId = 0;                  // down, move, up
    int width = 0, height = 0;        // surface, in pixels
    std::string name;                 // shot file name (no extension), goto class, set variable
    int value = 0;                    // set
    int count = 0;                    // monkey: number of random inputs
    unsigned seed = 0;                // monkey
};

struct ParsedScript {
    std::vector<ScriptCommand> commands;
    std::vector<std::string> errors;  // "FILE:LINE: message", in line order
    bool ok() const { return errors.empty(); }
};

// The game variables that `set` may change.
bool isSettableVariable(const std::string& name);

// fileName is used only in the error messages. isKnownScene decides which `goto` classes exist.
ParsedScript parseScript(const std::string& text, const std::string& fileName,
                         const std::function<bool(const std::string&)>& isKnownScene);

}  // namespace runner

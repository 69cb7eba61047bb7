// Any text as a runner script: it is checked whole without crashing, and a script that is
// accepted holds only commands the runner can carry out as they stand.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "script.h"

namespace {

bool finite(kapur::Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

void check(const runner::ScriptCommand& command) {
    using runner::CommandKind;
    switch (command.kind) {
    case CommandKind::Wait:
        // Within what the runner can count in frames.
        if (!(command.seconds >= 0) || command.seconds > 1e7) std::abort();
        break;
    case CommandKind::Down:
    case CommandKind::Move:
    case CommandKind::Up:
    case CommandKind::Tap:
        if (command.points.size() != 1 || !finite(command.points[0])) std::abort();
        break;
    case CommandKind::Path:
        if (command.points.size() < 2 || !(command.seconds > 0) || command.seconds > 1e7) std::abort();
        for (kapur::Vec2 p : command.points) {
            if (!finite(p)) std::abort();
        }
        break;
    case CommandKind::Surface:
        if (command.width <= 0 || command.height <= 0) std::abort();
        break;
    case CommandKind::Goto:
        if (command.name != "SceneMenu" && command.name != "SceneSplash") std::abort();
        break;
    case CommandKind::Set:
        if (!runner::isSettableVariable(command.name)) std::abort();
        break;
    case CommandKind::Monkey:
        if (command.count < 0) std::abort();
        break;
    default:
        break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const runner::ParsedScript script = runner::parseScript(
        text, "fuzz", [](const std::string& name) { return name == "SceneMenu" || name == "SceneSplash"; });
    if (script.ok()) {
        for (const runner::ScriptCommand& command : script.commands) check(command);
    }
    return 0;
}

/*
 * Answers whether a teaching aid is on from two layers: an override held in memory for the process
 * and, beneath it, the value in the preferences store. Neither layer writes to the other, so a
 * choice saved while an override is held shows in isOn only after clearOverrides.
 */
#include "TeachingSwitches.h"

#include "kapur/preferences.h"

namespace {

enum class Held { None, Off, On };

// Indexed by the enumerator's value, so kSwitchCount must cover every enumerator. It returns a
// reference because the setters below assign through it.
Held& held(TeachingSwitch which) {
    static Held overrides[TeachingSwitches::kSwitchCount] = {Held::None, Held::None, Held::None};
    return overrides[static_cast<int>(which)];
}

}  // namespace

const char* TeachingSwitches::key(TeachingSwitch which) {
    switch (which) {
        case TeachingSwitch::Demonstration: return "TEACH_DEMO";
        case TeachingSwitch::Hint: return "TEACH_HINT";
        case TeachingSwitch::Progress: return "TEACH_PROGRESS";
    }
    return "TEACH_DEMO";
}

bool TeachingSwitches::isOn(TeachingSwitch which) {
    switch (held(which)) {
        case Held::On: return true;
        case Held::Off: return false;
        case Held::None: break;
    }
    return stored(which);
}

bool TeachingSwitches::stored(TeachingSwitch which) { return kapur::preferences().getBool(key(which), true); }

void TeachingSwitches::setStored(TeachingSwitch which, bool on) { kapur::preferences().setBool(key(which), on); }

void TeachingSwitches::setOverride(TeachingSwitch which, bool on) { held(which) = on ? Held::On : Held::Off; }

void TeachingSwitches::clearOverrides() {
    for (int i = 0; i < kSwitchCount; ++i) held(static_cast<TeachingSwitch>(i)) = Held::None;
}

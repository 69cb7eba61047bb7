// The parents' switches of the teaching aids: the stroke demonstration, the hint that shows the
// stroke that went wrong, and the progress record. Each is stored in the preferences store
// under a key of its own beside "MUSIC" and is on when the key is absent. With all three off,
// the writing scenes are exactly as they were before these aids: no node, no trace line, no
// stored key of theirs.
//
// A headless script may hold a switch on or off for its run (`set demo 0`): that overrides the
// stored value without writing it. Static members only; engine thread only.
#pragma once

enum class TeachingSwitch {
    Demonstration,  // "TEACH_DEMO": a pencil draws the strokes before the child tries
    Hint,           // "TEACH_HINT": after a wrong verdict, the stroke that went wrong, slowly
    Progress,       // "TEACH_PROGRESS": every verdict counted for the parents' progress page
};

class TeachingSwitches {
public:
    TeachingSwitches() = delete;

    static constexpr int kSwitchCount = 3;

    // The stored key of a switch.
    static const char* key(TeachingSwitch which);
    // The override if one is held, else the stored value (true when absent).
    static bool isOn(TeachingSwitch which);
    // Stores the switch (a parent's choice on the settings screen).
    static void setStored(TeachingSwitch which, bool on);
    static bool stored(TeachingSwitch which);

    // For a script: holds the switch on or off without touching the store.
    static void setOverride(TeachingSwitch which, bool on);
    static void clearOverrides();
};

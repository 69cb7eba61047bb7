// Each writing scene's setup in one table: its character table, the file names of its
// characters, and where it shows the letter image and the writing panel. The writing scenes
// build from it, and the runner's solve and the auto-tracer (tools/tracer) read the same
// entries, so that no place keeps a copy of a pattern or a position.
#pragma once
#include <string>
#include <vector>

#include "CharacterRecord.h"
#include "kapur/types.h"

struct WritingSetup {
    const char* name;  // "uppercase", "lowercase", "word", "digits": the runner's `log solve` lines
    const CharacterRecord& (*record)(int number);  // the character table
    int first, last;   // its character numbers
    const char* strokeFile;  // the characters' centre lines, under strokes/ in the assets
    // printf patterns. The letter image, which is also the mask, with the character number;
    // stroke guides with (character number, guide number 1-4): one pattern for numbers up to 9
    // and one from 10 on, so that the number always takes two digits; the character's name.
    const char* blankImage;
    const char* guideImageUpToNine;
    const char* guideImageFromTen;
    const char* nameSound;
    // Centre and scale of the letter image; guides and start markers take the same scale.
    kapur::Vec2 letterPosition;
    float letterScale;
    // Where "gfx/PanelDrop.png" rests, its scale and turn (degrees, -90 a quarter anticlockwise).
    kapur::Vec2 panelPosition;
    float panelScale;
    float panelRotation;
};

const WritingSetup& uppercaseWriting();  // ScenePlay02MenulisHurufBesar
const WritingSetup& lowercaseWriting();  // ScenePlay03MenulisHurufKecil
const WritingSetup& wordWriting();       // ScenePlayMenulis
const WritingSetup& digitWriting();      // ScenePlay01MenulisAngka

// The four above, in that order.
const std::vector<const WritingSetup*>& writingSetups();
// Null for a name or a character table that no writing scene uses.
const WritingSetup* findWritingSetup(const std::string& name);
const WritingSetup* writingSetupOf(const CharacterRecord& (*record)(int number));

// A file name from a pattern: the blank image or name sound of `number`, or with `guide` the
// stroke guide, whose pattern depends on the number (up to 9 or from 10 on).
std::string numberedName(const char* pattern, int number, int second = 0);
std::string guideImageName(const char* upToNine, const char* fromTen, int number, int guide);
std::string blankImageOf(const WritingSetup& setup, int number);
std::string guideImageOf(const WritingSetup& setup, int number, int guide);

#include "WritingSetups.h"

#include <cstdio>

#include "CharacterTables.h"

namespace {

// Uppercase and lowercase letters share the scene layout of LetterWritingScene: everything at
// the centre of the screen, at scale 1.
const WritingSetup kUppercase{
    "uppercase", hurufBesarRecord, 1, 26, "uppercase.strokes",
    "gfx/HurufBesarBlank%d.png", "gfx/HurufBesarPola0%d%d.png", "gfx/HurufBesarPola%d%d.png", "sfx/huruf%d",
    {512, 384}, 1, {512, 384}, 1, 0};
const WritingSetup kLowercase{
    "lowercase", hurufKecilRecord, 1, 26, "lowercase.strokes",
    "gfx/HurufKecilBlank%d.png", "gfx/HurufKecilPola0%d%d.png", "gfx/HurufKecilPola%d%d.png",
    "sfx/huruf%d",  // the same name clips as the capitals
    {512, 384}, 1, {512, 384}, 1, 0};
// Word writing shows the lowercase letters smaller, below the word row.
const WritingSetup kWord{
    "word", menulisKataRecord, 1, 26, "lowercase.strokes",
    "gfx/HurufKecilBlank%d.png", "gfx/HurufKecilPola0%d%d.png", "gfx/HurufKecilPola%d%d.png", "sfx/huruf%d",
    {512, 315}, 0.75f, {513, 316}, 0.75f, 0};
// Digits stand right of the telephone on the panel turned upright. One guide pattern for
// every digit: "gfx/AngkaArah43.png" is guide 3 of the 4.
const WritingSetup kDigits{
    "digits", angkaRecord, 0, 9, "digits.strokes",
    "gfx/AngkaBlank%d.png", "gfx/AngkaArah%d%d.png", "gfx/AngkaArah%d%d.png", "sfx/angka%d",
    {722, 384}, 1, {722, 384}, 0.75f, -90};

}  // namespace

const WritingSetup& uppercaseWriting() { return kUppercase; }
const WritingSetup& lowercaseWriting() { return kLowercase; }
const WritingSetup& wordWriting() { return kWord; }
const WritingSetup& digitWriting() { return kDigits; }

const std::vector<const WritingSetup*>& writingSetups() {
    static const std::vector<const WritingSetup*> all = {&kUppercase, &kLowercase, &kWord, &kDigits};
    return all;
}

const WritingSetup* findWritingSetup(const std::string& name) {
    for (const WritingSetup* setup : writingSetups()) {
        if (name == setup->name) return setup;
    }
    return nullptr;
}

const WritingSetup* writingSetupOf(const CharacterRecord& (*record)(int number)) {
    for (const WritingSetup* setup : writingSetups()) {
        if (setup->record == record) return setup;
    }
    return nullptr;
}

std::string numberedName(const char* pattern, int number, int second) {
    char text[256];
    std::snprintf(text, sizeof text, pattern, number, second);
    return text;
}

std::string guideImageName(const char* upToNine, const char* fromTen, int number, int guide) {
    return numberedName(number <= 9 ? upToNine : fromTen, number, guide);
}

std::string blankImageOf(const WritingSetup& setup, int number) { return numberedName(setup.blankImage, number); }

std::string guideImageOf(const WritingSetup& setup, int number, int guide) {
    return guideImageName(setup.guideImageUpToNine, setup.guideImageFromTen, number, guide);
}

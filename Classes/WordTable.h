// The words of word writing: for every colour, fruit and animal the English name the child
// writes, where each of its letters stands in the top row, the item's picture and the voices.
// Plain constant data; the entries live for the whole program.
#pragma once
#include "kapur/types.h"

// One picture that appears when the word is finished, with the voice it speaks when touched.
struct WordObject {
    const char* picture = nullptr;  // asset path under gfx/
    const char* sound = nullptr;    // sound name under sfx/
};

struct WordEntry {
    static constexpr int kMaxLetters = 10;
    static constexpr int kMaxObjects = 3;

    const char* word = "";  // lowercase a-z only, 3-10 letters
    // Centre of each letter's small picture in the top row, design points.
    kapur::Vec2 slots[kMaxLetters] = {};
    const char* itemPicture = nullptr;  // shown beside Home, and the object of fruits and animals
    float itemScale = 1;
    const char* itemSound = nullptr;    // the item's name: a colour's name, a fruit's, an animal's
    // Colours only: the three things of that colour (left, middle, right) and the voice that
    // introduces them. Fruits and animals leave these empty.
    WordObject objects[kMaxObjects] = {};
    const char* titleVoice = nullptr;

    int length() const;
    // Letter number 1-26 (a-z) of the letter at `index` (0-based); 0 outside the word.
    int letter(int index) const;
    bool isColour() const { return titleVoice != nullptr; }
};

// The entry of item `item` (1-based) in module `category` (CustomVar::VAR_MENULIS_WARNA, _BUAH
// or _HEWAN); null for any other pair.
const WordEntry* findWord(int category, int item);
// Number of items of a category (8 colours, 10 fruits, 10 animals); 0 for any other category.
int wordCount(int category);

// The game's stroke sources (strokes/*.strokes in the assets, built from art/letters): every
// character's strokes as centre lines in tracing order, the same files the headless runner's
// solve traces from. A file is read the first time a character of it is asked for and kept for
// the process (four small files); a missing or broken file gives no strokes, and the
// demonstration then simply does not play.
#pragma once
#include <string>
#include <vector>

#include "CharacterRecord.h"
#include "kapur/types.h"

// One character's centre lines, placed where a scene shows its letter image.
struct CharacterStrokes {
    std::string table;  // "uppercase", "lowercase", "word" or "digits", as the runner names them
    std::string name;   // the character's name in its file ("A", "a", "0")
    std::vector<std::vector<kapur::Vec2>> strokes;  // design points of the scene, in order
};

class StrokeSources {
public:
    StrokeSources() = delete;

    // The table name of a character table (CharacterTables.h); empty for any other function.
    static const char* tableName(const CharacterRecord& (*record)(int));
    // The stroke file under strokes/ of a character table; empty for any other function.
    static const char* fileName(const CharacterRecord& (*record)(int));

    // The strokes of character `number` of `record`'s table, its letter image centred at
    // `letterPosition` and scaled by `letterScale`. False (and `out` untouched) when the table is
    // not one of the game's, its file cannot be read, it has no such character, or its stroke
    // count differs from the record's.
    static bool find(const CharacterRecord& (*record)(int), int number, kapur::Vec2 letterPosition,
                     float letterScale, CharacterStrokes& out);
};

// Placeholder until this table's strokes are drawn: every number gives a record with no strokes.
// art/letters/fit_records.py replaces this file.
#include "CharacterTables.h"

const CharacterRecord& angkaRecord(int) {
    static const CharacterRecord kNoCharacter{};
    return kNoCharacter;
}

// The game's four character tables with the scenes' placement and file names, for programs that
// are linked with the tables (Classes/Table*.cpp): the autotrace tool and the tests.
#pragma once
#include <cstring>

#include "CharacterTables.h"
#include "autotrace_table.h"

namespace tracer {

inline const TableInfo* characterTables(int& count) {
    static const TableInfo tables[] = {
        {"uppercase", "uppercase.strokes", "gfx/HurufBesarBlank%d.png", 1, 26, hurufBesarRecord, uppercaseLayout},
        {"lowercase", "lowercase.strokes", "gfx/HurufKecilBlank%d.png", 1, 26, hurufKecilRecord, lowercaseLayout},
        {"word", "lowercase.strokes", "gfx/HurufKecilBlank%d.png", 1, 26, menulisKataRecord, wordWritingLayout},
        {"digits", "digits.strokes", "gfx/AngkaBlank%d.png", 0, 9, angkaRecord, digitLayout},
    };
    count = static_cast<int>(sizeof tables / sizeof tables[0]);
    return tables;
}

// nullptr for an unknown name.
inline const TableInfo* findCharacterTable(const char* name) {
    int count = 0;
    const TableInfo* tables = characterTables(count);
    for (int i = 0; i < count; ++i) {
        if (std::strcmp(tables[i].name, name) == 0) return &tables[i];
    }
    return nullptr;
}

}  // namespace tracer

// The game's four character tables with the scenes' placement and file names, for programs that
// are linked with the tables (Classes/Table*.cpp): the autotrace tool and the tests.
#pragma once
#include <cstring>

#include "CharacterTables.h"
#include "autotrace_table.h"

namespace tracer {

inline const TableInfo* characterTables(int& count) {
    // Guide names: "%02d" writes letters 1-9 as the scenes' "0%d" patterns do.
    static const TableInfo tables[] = {
        {"uppercase", "uppercase.strokes", "gfx/HurufBesarBlank%d.png", "gfx/HurufBesarPola%02d%d.png",
         1, 26, hurufBesarRecord, uppercaseLayout},
        {"lowercase", "lowercase.strokes", "gfx/HurufKecilBlank%d.png", "gfx/HurufKecilPola%02d%d.png",
         1, 26, hurufKecilRecord, lowercaseLayout},
        {"word", "lowercase.strokes", "gfx/HurufKecilBlank%d.png", "gfx/HurufKecilPola%02d%d.png",
         1, 26, menulisKataRecord, wordWritingLayout},
        {"digits", "digits.strokes", "gfx/AngkaBlank%d.png", "gfx/AngkaArah%d%d.png",
         0, 9, angkaRecord, digitLayout},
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

// The character tables of the four writing scenes, one record per character number.
// Each table is laid out for its scene's placement of the character images:
//   hurufBesarRecord  uppercase letters 1-26, "gfx/HurufBesarBlank%d.png" at (512, 384), scale 1
//   hurufKecilRecord  lowercase letters 1-26, "gfx/HurufKecilBlank%d.png" at (512, 384), scale 1
//   menulisKataRecord lowercase letters 1-26 for word writing, the same images at (512, 315),
//                     scale 0.75
//   angkaRecord       digits 0-9, "gfx/AngkaBlank%d.png" at (722, 384), scale 1
// A number outside the table's range gives a record with no strokes (strokeCount 0).
#pragma once
#include "CharacterRecord.h"

const CharacterRecord& hurufBesarRecord(int letter);
const CharacterRecord& hurufKecilRecord(int letter);
const CharacterRecord& menulisKataRecord(int letter);
const CharacterRecord& angkaRecord(int digit);

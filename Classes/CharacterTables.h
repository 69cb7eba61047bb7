// The character tables of the four writing scenes, one record per character number, each laid
// out for where its scene shows the letter image (WritingSetups.cpp: places and file names):
//   hurufBesarRecord  uppercase letters 1-26
//   hurufKecilRecord  lowercase letters 1-26
//   menulisKataRecord lowercase letters 1-26 for word writing, smaller and lower
//   angkaRecord       digits 0-9, right of the telephone
// A number outside the table's range gives a record with no strokes (strokeCount 0).
#pragma once
#include "CharacterRecord.h"

const CharacterRecord& hurufBesarRecord(int letter);
const CharacterRecord& hurufKecilRecord(int letter);
const CharacterRecord& menulisKataRecord(int letter);
const CharacterRecord& angkaRecord(int digit);

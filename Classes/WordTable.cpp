/*
 * Holds the word lists as constant arrays and answers lookups into them by category and 1-based
 * item number. findWord() and wordCount() pick the array with the same category switch, so the
 * numbers from 1 to the count are the ones that find an entry. The entry found then gives its own
 * length and its letters as numbers, both worked out from the word's text on each call. Nothing
 * here changes after start-up, so lookups need no set-up call and may come in any order.
 */
#include "WordTable.h"

#include <cstring>

#include "CustomVar.h"

namespace {

// Heights of the top row: most small letters sit at 700; a few stand a little lower so that
// their descenders or wide bodies line up with their neighbours.
constexpr float kRow = 700;
// Smaller y is lower on the screen: 690 puts a letter's centre ten points under the row.
constexpr float kLow = 690;
// Twelve points under the row, used for letters of papaya and banana and for the tenth slot of the
// long words.
constexpr float kLower = 688;

// A row's position is its item number, so blue is 1 and purple is 8; inserting or moving a row
// renumbers those after it. Give as many slots as the word has letters: slots left out stay at {0,
// 0}, and nothing here checks the two against each other. The title voice at the end of each row
// is what makes isColour() true.
const WordEntry kColours[] = {
    {"blue", {{393, kRow}, {496, kRow}, {599, kRow}, {702, kRow}}, "gfx/WarnaBiru.png", 0.5f, "sfx/warna_biru",
     {{"gfx/BiruLangit.png", "sfx/benda_langit"},
      {"gfx/BiruLumbaLumba.png", "sfx/benda_lumba_lumba"},
      {"gfx/BiruRobot.png", "sfx/benda_robot"}},
     "sfx/title_warna_benda_biru"},
    {"green", {{339, kRow}, {442, kRow}, {545, kLow}, {648, kRow}, {751, kRow}}, "gfx/WarnaHijau.png", 0.5f,
     "sfx/warna_hijau",
     {{"gfx/HijauDaun.png", "sfx/benda_daun"},
      {"gfx/HijauKatak.png", "sfx/benda_katak"},
      {"gfx/HijauMangga.png", "sfx/buah_mangga"}},
     "sfx/title_warna_benda_hijau"},
    {"black", {{337, kRow}, {440, kRow}, {543, kRow}, {646, kRow}, {758, kRow}}, "gfx/WarnaHitam.png", 0.5f,
     "sfx/warna_hitam",
     {{"gfx/HitamBatu.png", "sfx/benda_batu"},
      {"gfx/HitamKelelawar.png", "sfx/benda_kelelawar"},
      {"gfx/HitamSepatu.png", "sfx/benda_sepatu"}},
     "sfx/title_warna_benda_hitam"},
    {"orange", {{298, kLow}, {401, kRow}, {504, kRow}, {607, kLow}, {710, kLow}, {813, kRow}}, "gfx/WarnaJingga.png",
     0.5f, "sfx/warna_jingga",
     {{"gfx/JinggaGitar.png", "sfx/benda_gitar"},
      {"gfx/JinggaJeruk.png", "sfx/benda_jeruk"},
      {"gfx/JinggaRubah.png", "sfx/benda_rubah"}},
     "sfx/title_warna_benda_jingga"},
    {"yellow", {{301, kRow}, {402, kRow}, {503, kRow}, {604, kRow}, {705, kRow}, {806, kLow}}, "gfx/WarnaKuning.png",
     0.5f, "sfx/warna_kuning",
     {{"gfx/KuningBebek.png", "sfx/benda_bebek"},
      {"gfx/KuningBelimbing.png", "sfx/benda_belimbing"},
      {"gfx/KuningMatahari.png", "sfx/benda_matahari"}},
     "sfx/title_warna_benda_kuning"},
    {"red", {{351, kRow}, {454, kRow}, {557, kRow}}, "gfx/WarnaMerah.png", 0.5f, "sfx/warna_merah",
     {{"gfx/MerahApel.png", "sfx/buah_apel"},
      {"gfx/MerahMawar.png", "sfx/benda_bunga_mawar"},
      {"gfx/MerahStrawberry.png", "sfx/buah_stroberi"}},
     "sfx/title_warna_benda_merah"},
    {"pink", {{395, kLow}, {498, kRow}, {601, kRow}, {704, kRow}}, "gfx/WarnaPink.png", 0.5f, "sfx/warna_pink",
     {{"gfx/PinkEsKrim.png", "sfx/benda_ice_cream"},
      {"gfx/PinkPermen.png", "sfx/benda_permen"},
      {"gfx/PinkSakura.png", "sfx/benda_bunga"}},
     "sfx/title_warna_benda_pink"},
    {"purple", {{301, kRow}, {402, kRow}, {503, kRow}, {604, kRow}, {705, kRow}, {806, kLow}}, "gfx/WarnaUngu.png",
     0.5f, "sfx/warna_ungu",
     {{"gfx/UnguAnggur.png", "sfx/buah_anggur"},
      {"gfx/UnguPayung.png", "sfx/benda_payung"},
      {"gfx/UnguTerong.png", "sfx/benda_terong"}},
     "sfx/title_warna_benda_ungu"},
};

// Ten-letter words squeeze their slots together; the last letter stands a little lower.
constexpr kapur::Vec2 kTenSlots[] = {{280, kRow}, {338, kRow}, {397, kRow}, {462, kRow}, {541, kRow},
                                     {618, kRow}, {680, kRow}, {742, kRow}, {798, kRow}, {858, kLower}};

// These rows stop after the item's sound, so the objects and the title voice keep their null
// defaults and isColour() is false. The word alone does not identify an entry: "orange" is here as
// item 4 and is also item 4 of the colours, with other slots, picture and sound.
const WordEntry kFruits[] = {
    {"grape", {{337, kRow}, {440, kRow}, {543, kRow}, {646, kRow}, {758, kRow}}, "gfx/BuahAnggur.png", 0.25f,
     "sfx/buah_anggur"},
    {"apple", {{337, kRow}, {440, kRow}, {543, kRow}, {646, kRow}, {758, kRow}}, "gfx/BuahApel.png", 0.25f,
     "sfx/buah_apel"},
    {"cherry", {{301, kRow}, {402, kRow}, {503, kRow}, {604, kRow}, {705, kRow}, {806, kLow}}, "gfx/BuahCeri.png",
     0.25f, "sfx/buah_ceri"},
    {"orange", {{301, kRow}, {402, kRow}, {503, kRow}, {604, kRow}, {705, kRow}, {806, kLow}}, "gfx/BuahJeruk.png",
     0.25f, "sfx/buah_jeruk"},
    {"mango", {{337, kRow}, {440, kRow}, {543, kRow}, {646, kRow}, {758, kRow}}, "gfx/BuahMangga.png", 0.25f,
     "sfx/buah_mangga"},
    {"papaya", {{310, kLower}, {413, kRow}, {516, kLower}, {619, kRow}, {722, kLower}, {825, kRow}},
     "gfx/BuahPepaya.png", 0.25f, "sfx/buah_pepaya"},
    {"banana", {{310, kLower}, {413, kRow}, {516, kRow}, {619, kRow}, {722, kRow}, {825, kLower}},
     "gfx/BuahPisang.png", 0.25f, "sfx/buah_pisang"},
    {"watermelon",
     {kTenSlots[0], kTenSlots[1], kTenSlots[2], kTenSlots[3], kTenSlots[4], kTenSlots[5], kTenSlots[6],
      kTenSlots[7], kTenSlots[8], kTenSlots[9]},
     "gfx/BuahSemangka.png", 0.25f, "sfx/buah_semangka"},
    {"strawberry",
     {kTenSlots[0], kTenSlots[1], kTenSlots[2], kTenSlots[3], kTenSlots[4], kTenSlots[5], kTenSlots[6],
      kTenSlots[7], kTenSlots[8], kTenSlots[9]},
     "gfx/BuahStrawberry.png", 0.25f, "sfx/buah_stroberi"},
    {"melon", {{350, kRow}, {453, kRow}, {556, kRow}, {659, kRow}, {762, kRow}}, "gfx/BuahMelon.png", 0.25f,
     "sfx/buah_melon"},
};

// Seven-letter animal names use the middle seven of the ten-letter slots.
const WordEntry kAnimals[] = {
    {"dog", {{351, kRow}, {454, kRow}, {557, kRow}}, "gfx/HewanAnjing.png", 0.18f, "sfx/hewan_anjing"},
    {"chicken",
     {kTenSlots[1], kTenSlots[2], kTenSlots[3], kTenSlots[4], kTenSlots[5], kTenSlots[6], kTenSlots[7]},
     "gfx/HewanAyam.png", 0.18f, "sfx/hewan_ayam"},
    {"duck", {{395, kLow}, {498, kRow}, {601, kRow}, {704, kRow}}, "gfx/HewanBebek.png", 0.18f, "sfx/hewan_bebek"},
    {"sheep", {{370, kRow}, {473, kRow}, {576, kRow}, {679, kRow}, {782, kRow}}, "gfx/HewanDomba.png", 0.18f,
     "sfx/hewan_domba"},
    {"turkey", {{301, kRow}, {402, kRow}, {503, kRow}, {604, kRow}, {705, kRow}, {806, kLow}}, "gfx/HewanKalkun.png",
     0.18f, "sfx/hewan_kalkun"},
    {"rabbit", {{301, kRow}, {402, kRow}, {503, kRow}, {604, kRow}, {705, kRow}, {806, kLow}},
     "gfx/HewanKelinci.png", 0.18f, "sfx/hewan_kelinci"},
    {"buffalo",
     {kTenSlots[1], kTenSlots[2], kTenSlots[3], kTenSlots[4], kTenSlots[5], kTenSlots[6], kTenSlots[7]},
     "gfx/HewanKerbau.png", 0.18f, "sfx/hewan_kerbau"},
    {"cat", {{351, kRow}, {454, kRow}, {557, kRow}}, "gfx/HewanKucing.png", 0.18f, "sfx/hewan_kucing"},
    {"horse", {{370, kRow}, {473, kRow}, {576, kRow}, {679, kRow}, {782, kRow}}, "gfx/HewanKuda.png", 0.18f,
     "sfx/hewan_kuda"},
    {"cow", {{351, kRow}, {454, kRow}, {557, kRow}}, "gfx/HewanSapi.png", 0.18f, "sfx/hewan_sapi"},
};

// Taking the array by reference lets the compiler deduce N, so the range check follows the table
// when rows are added. A plain pointer parameter would lose the size.
template <size_t N>
const WordEntry* entryOf(const WordEntry (&table)[N], int item) {
    // Items count from 1 and the array from 0. With the 8 colours, item 1 gives table[0] and item
    // 8 gives table[7], while 0, 9 and negative numbers give null. N is cast to int so that the
    // comparison stays signed.
    return item >= 1 && item <= int(N) ? &table[item - 1] : nullptr;
}

}  // namespace

// Counts up to the terminating zero, so `word` must not be null; the default "" gives 0.
int WordEntry::length() const { return int(std::strlen(word)); }

// For "blue", index 0 gives 'b' - 'a' + 1 = 2 and index 3 gives 5 for 'e'; index 4 and -1 give 0.
int WordEntry::letter(int index) const {
    // The check comes before the read, because an index past the terminator would read outside the
    // string.
    if (index < 0 || index >= length()) return 0;
    const char c = word[index];
    // Subtracting works because a to z are consecutive codes in ASCII. A capital, space or hyphen
    // gives 0, the same answer as an index outside the word, so the caller cannot tell the two
    // apart.
    return c >= 'a' && c <= 'z' ? c - 'a' + 1 : 0;
}

// The pointer leads into the constant tables: the caller must not free it, and has to check for
// null before using it.
const WordEntry* findWord(int category, int item) {
    switch (category) {
        case CustomVar::VAR_MENULIS_WARNA:
            return entryOf(kColours, item);
        case CustomVar::VAR_MENULIS_BUAH:
            return entryOf(kFruits, item);
        case CustomVar::VAR_MENULIS_HEWAN:
            return entryOf(kAnimals, item);
        default:
            return nullptr;
    }
}

// Must pair each category with the same table as findWord(), or a loop from 1 to the count would
// meet null or miss entries.
int wordCount(int category) {
    switch (category) {
        case CustomVar::VAR_MENULIS_WARNA:
            // Bytes of the whole array divided by bytes of one row, so the count follows the table
            // without being kept by hand.
            return int(sizeof kColours / sizeof kColours[0]);
        case CustomVar::VAR_MENULIS_BUAH:
            return int(sizeof kFruits / sizeof kFruits[0]);
        case CustomVar::VAR_MENULIS_HEWAN:
            return int(sizeof kAnimals / sizeof kAnimals[0]);
        default:
            // With 0, a loop over items 1 to the count does not run at all, in step with the null
            // from findWord().
            return 0;
    }
}

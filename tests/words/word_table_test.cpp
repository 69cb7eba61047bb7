// The word table: what every entry must hold for the scene to show and trace it, and, where the
// assets are built, that every picture and voice it names exists.
#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>

#include "CharacterTables.h"
#include "CustomVar.h"
#include "WordTable.h"

namespace {

// The two tests that walk the table loop over this list, so a category missing here would go
// unchecked by them.
constexpr int kCategories[] = {CustomVar::VAR_MENULIS_WARNA, CustomVar::VAR_MENULIS_BUAH, CustomVar::VAR_MENULIS_HEWAN};

// An empty file counts as missing, just like a path that `stat` cannot reach.
bool fileExists(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && info.st_size > 0;
}

TEST(WordTable, HasEightColoursTenFruitsAndTenAnimalsAndNothingElse) {
    EXPECT_EQ(wordCount(CustomVar::VAR_MENULIS_WARNA), 8);
    EXPECT_EQ(wordCount(CustomVar::VAR_MENULIS_BUAH), 10);
    EXPECT_EQ(wordCount(CustomVar::VAR_MENULIS_HEWAN), 10);
    // Items count from 1, so 0 and -1 must find nothing, and neither must 9 and 11, one past the
    // counts of eight and ten.
    const std::pair<int, int> outside[] = {{4, 0}, {4, 9}, {5, 11}, {6, -1}, {3, 1}, {7, 1}, {0, 0}};
    for (const auto& pair : outside) {
        EXPECT_EQ(findWord(pair.first, pair.second), nullptr) << pair.first << "," << pair.second;
    }
    EXPECT_EQ(wordCount(1), 0);
}

TEST(WordTable, EveryWordCanBeShownAndTraced) {
    for (int category : kCategories) {
        for (int item = 1; item <= wordCount(category); ++item) {
            const WordEntry* entry = findWord(category, item);
            // An assertion, not an expectation, because the next lines dereference the entry; a
            // failure ends the whole test, not just this word.
            ASSERT_NE(entry, nullptr);
            const std::string word = entry->word;
            const int length = entry->length();
            EXPECT_GE(length, 3) << word;
            EXPECT_LE(length, WordEntry::kMaxLetters) << word;
            for (int i = 0; i < length; ++i) {
                const int letter = entry->letter(i);
                // Zero is what `letter` gives past the end of the word, so the test stops here
                // before such a number is used to look up a stroke record.
                ASSERT_GE(letter, 1) << word;
                EXPECT_GT(menulisKataRecord(letter).strokeCount, 0) << word << ": no record for " << word[i];
                const kapur::Vec2 slot = entry->slots[i];
                EXPECT_GE(slot.y, 688) << word;
                EXPECT_LE(slot.y, 700) << word;
                // 90-point letters on the 688-point top band from x = 222 to 910.
                EXPECT_GE(slot.x - 45, 222) << word << " slot " << i;
                // The slot is the letter's centre and 45 is half its width, so x may run from 267
                // to 865.
                EXPECT_LE(slot.x + 45, 910) << word << " slot " << i;
                if (i > 0) {
                    // Slots must run left to right. The 90-point boxes may still share some space:
                    // centres at 300 and 355 pass although their boxes overlap by 35 points.
                    EXPECT_GE(slot.x - entry->slots[i - 1].x, 55) << word << ": letters " << i << " overlap";
                }
            }
            EXPECT_EQ(entry->letter(length), 0);
            EXPECT_NE(entry->itemPicture, nullptr);
            EXPECT_NE(entry->itemSound, nullptr);
            const bool colour = category == CustomVar::VAR_MENULIS_WARNA;
            EXPECT_EQ(entry->isColour(), colour) << word;
            // Picture and sound are both set for a colour and both null otherwise; the asset test
            // relies on this pairing when it checks only the picture for null.
            for (const WordObject& object : entry->objects) {
                EXPECT_EQ(object.picture != nullptr, colour) << word;
                EXPECT_EQ(object.sound != nullptr, colour) << word;
            }
        }
    }
}

TEST(WordTable, EveryPictureAndVoiceItNamesIsBuilt) {
    const std::string assets = MENULIS_ASSET_DIR;
    // This one picture stands for the whole build: without it the test is skipped, with it any
    // other missing file is a failure.
    if (!fileExists(assets + "/gfx/WarnaBiru.png")) GTEST_SKIP() << "no built assets in " << assets;
    auto picture = [&](const char* name) { return fileExists(assets + "/" + name); };
    // Voice names in the table carry no extension, while picture names include theirs.
    auto voice = [&](const char* name) { return fileExists(assets + "/" + name + ".ogg"); };
    for (int category : kCategories) {
        for (int item = 1; item <= wordCount(category); ++item) {
            const WordEntry* entry = findWord(category, item);
            EXPECT_TRUE(picture(entry->itemPicture)) << entry->itemPicture;
            EXPECT_TRUE(voice(entry->itemSound)) << entry->itemSound;
            // The title voice is optional, so null is accepted here.
            if (entry->titleVoice) {
                EXPECT_TRUE(voice(entry->titleVoice)) << entry->titleVoice;
            }
            for (const WordObject& object : entry->objects) {
                if (!object.picture) continue;
                EXPECT_TRUE(picture(object.picture)) << object.picture;
                EXPECT_TRUE(voice(object.sound)) << object.sound;
            }
            for (int i = 0; i < entry->length(); ++i) {
                // The letter's number names its three files: 7 needs gfx/HurufKecil7.png,
                // gfx/HurufKecilBlank7.png and sfx/huruf7.ogg.
                const std::string letter = std::to_string(entry->letter(i));
                EXPECT_TRUE(picture(("gfx/HurufKecil" + letter + ".png").c_str())) << entry->word;
                EXPECT_TRUE(picture(("gfx/HurufKecilBlank" + letter + ".png").c_str())) << entry->word;
                EXPECT_TRUE(voice(("sfx/huruf" + letter).c_str())) << entry->word;
            }
        }
    }
}

}  // namespace

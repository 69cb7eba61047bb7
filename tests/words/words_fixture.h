// Runs word writing and the three item choosers headless on stand-in art of known sizes, on
// top of the canvas tests' harness (silent sound engine, in-memory store, one trace of sounds,
// scene switches and host calls).
//
// Stand-in sizes (pixels = design points at scale 1): swatches 170 x 210, fruit bodies
// 400 x 320 (100 x 80 at scale 0.25, so each body's box ends above its legs' centres), legs
// 48 x 76, the shadow 140 x 40, animals 400 x 300 (80 x 60 at scale 0.2), colour objects
// 200 x 200; blank letters 400 x 400 opaque (300 x 300 at scale 0.75 around (512, 315)).
#pragma once
#include <string>
#include <vector>

#include "CharacterTables.h"
#include "CustomVar.h"
#include "ItemChooser.h"
#include "ScenePlayMenulis.h"
#include "WordTable.h"
#include "character_strokes.h"
#include "kapur/dot_node.h"
#include "kapur/sprite.h"
#include "scene_harness.h"

namespace words_test {

using kapur::Vec2;
using test_support::centre;

inline const std::string& wordStandInAssets() {
    static const std::string root = [] {
        const std::string& folder = canvas_test::standInAssets();  // panel, letters, buttons, ...
        const std::string gfx = folder + "/gfx/";
        using canvas_test::solidImage;
        using canvas_test::writeStandIn;
        for (const char* name : {"BackgroundBuah", "BackgroundHewan"}) {
            writeStandIn(gfx + name + ".png", solidImage(8, 8));
        }
        writeStandIn(gfx + "PanelWarna.png", solidImage(1720, 256));
        writeStandIn(gfx + "BayanganBuah.png", solidImage(140, 40));
        writeStandIn(gfx + "KakiBuahKanan.png", solidImage(48, 76));
        writeStandIn(gfx + "KakiBuahKiri.png", solidImage(48, 76));
        for (int category : {CustomVar::VAR_MENULIS_WARNA, CustomVar::VAR_MENULIS_BUAH, CustomVar::VAR_MENULIS_HEWAN}) {
            for (int item = 1; item <= wordCount(category); ++item) {
                const WordEntry* entry = findWord(category, item);
                const std::string picture = std::string(entry->itemPicture).substr(4);  // past "gfx/"
                const kapur::Image image = category == CustomVar::VAR_MENULIS_WARNA ? solidImage(170, 210)
                                           : category == CustomVar::VAR_MENULIS_BUAH ? solidImage(400, 320)
                                                                                     : solidImage(400, 300);
                writeStandIn(gfx + picture, image);
                for (const WordObject& object : entry->objects) {
                    if (object.picture) writeStandIn(gfx + std::string(object.picture).substr(4), solidImage(200, 200));
                }
            }
        }
        return folder;
    }();
    return root;
}

class WordsTest : public canvas_test::SceneTest {
protected:
    std::string assetRoot() const override { return wordStandInAssets(); }
    void SetUp() override {
        SceneTest::SetUp();
        CustomVar::kategoriSelected = 0;
        CustomVar::itemSelected = 0;
    }

    // --- word writing ---------------------------------------------------------------------------
    ScenePlayMenulis* words() const { return runningLayer<ScenePlayMenulis>(); }

    // Opens word writing for (category, item) and waits until the first letter is set up.
    void openWord(int category, int item) {
        CustomVar::kategoriSelected = category;
        CustomVar::itemSelected = item;
        run(ScenePlayMenulis::scene());
        seconds(ScenePlayMenulis::kOpeningSeconds);
        ASSERT_NE(words(), nullptr);
        ASSERT_FALSE(words()->isFrozen());
    }

    // Traces the letter set up now through its checkpoint centres, one stroke per touch: right.
    void traceRight() {
        const CharacterRecord& record = menulisKataRecord(words()->currentLetter());
        ASSERT_GT(record.strokeCount, 0);
        for (int s = 0; s < record.strokeCount; ++s) stroke(test_support::checkpointStroke(record, s));
    }
    // As many taps as the letter has strokes, on the panel's corner far from the letter: wrong.
    void traceWrong() {
        const int strokes = menulisKataRecord(words()->currentLetter()).strokeCount;
        for (int s = 0; s < strokes; ++s) tap(kPanelCorner);
    }
    // Traces the current letter right and waits until the next one is set up.
    void writeLetter() {
        traceRight();
        seconds(ScenePlayMenulis::kNextLetterSeconds);
    }
    // Writes every letter of the word; returns when `selesai` has run.
    void writeWord() {
        const int length = words()->wordLength();
        for (int i = 0; i + 1 < length; ++i) writeLetter();
        traceRight();
        seconds(kEndOfWordSeconds);
    }

    size_t inkDots() const { return words()->canvas().ink()->dotCount(); }

    // From the last letter's verdict to `selesai`: star 0.5 s, fade 0.25 s, name, 1 s.
    static constexpr double kEndOfWordSeconds = 2.25;
    static constexpr Vec2 kPanelCorner{240, 110};
    static constexpr Vec2 kClose{962, 707};
    static constexpr Vec2 kHome{66, 707};

    // --- choosers -------------------------------------------------------------------------------
    ItemChooser* chooser() const { return runningLayer<ItemChooser>(); }
};

}  // namespace words_test

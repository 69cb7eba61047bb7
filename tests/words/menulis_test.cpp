// Word writing run headless on stand-in art: injected touches, the director stepped at 60 fps.
#include <algorithm>
#include <string>
#include <vector>

#include "SceneMenu.h"
#include "ScenePlay04PilihWarna.h"
#include "ScenePlay05PilihBuah.h"
#include "ScenePlay06PilihHewan.h"
#include "words_fixture.h"

namespace {

using kapur::Vec2;
using words_test::WordsTest;

// Plays word writing from the opening to the way out, with touches injected and time stepped by
// hand. A word is written letter by letter: the canvas judges a trace, a right verdict lights the
// letter's slot and sets up the next letter, a wrong one brings the same letter back, and the last
// right one starts the celebration and then the touchable objects. While such a step plays the
// scene is frozen and ignores strokes, so the tests wait out fixed delays before the next touch.
// They read progress from the scene, its canvas and the trace of sounds.
constexpr int kWarna = CustomVar::VAR_MENULIS_WARNA;
constexpr int kBuah = CustomVar::VAR_MENULIS_BUAH;
constexpr int kHewan = CustomVar::VAR_MENULIS_HEWAN;

std::string effect(const std::string& name) { return "effect " + name + ".ogg"; }
// Letters are numbered from a = 1, so g is 7, p is 16 and r is 18.
std::string letterName(int letter) { return effect("sfx/huruf" + std::to_string(letter)); }

class WordWriting : public WordsTest {
protected:
    // A slot stands at 50 while its letter waits to be written and at 255 once it is; before the
    // opening brings it in it is 0.
    int opacityOf(int slot) const { return words()->wordLetter(slot)->getOpacity(); }
    bool objectsGrown() const {
        // Objects are kept at scale 0 until the word is done, so one positive scale is enough to
        // show that they have begun to grow.
        for (int i = 0; i < ScenePlayMenulis::kObjectCount; ++i) {
            if (words()->object(i)->getScale() > 0) return true;
        }
        return false;
    }
    // Index of the first trace line equal to `line` at or after `from`; -1 if none.
    int lineIndex(const std::string& line, int from = 0) const {
        // Starting at the previous hit lets a caller check an order of lines: each one has to be
        // found no earlier than the one before.
        for (int i = from; i < int(trace.lines.size()); ++i) {
            if (trace.lines[i] == line) return i;
        }
        return -1;
    }
};

TEST_F(WordWriting, TheOpeningAsksForTheNameAndSetsUpTheFirstLetterAfterFourSeconds) {
    CustomVar::kategoriSelected = kBuah;
    CustomVar::itemSelected = 1;  // grape
    run(ScenePlayMenulis::scene());
    ScenePlayMenulis* scene = words();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(trace.has("music play sfx/gameplay.ogg loop"));
    EXPECT_TRUE(trace.has("host logEvent ScenePlayMenulis"));
    EXPECT_EQ(scene->wordLetter(0)->getOpacity(), 0);

    seconds(1.0);
    EXPECT_TRUE(trace.has(effect("sfx/quest_menulis")));
    stroke({{512, 315}, {520, 320}});  // still opening: no ink, no stroke
    EXPECT_EQ(inkDots(), 0u);
    EXPECT_FALSE(trace.has(letterName(7)));

    seconds(ScenePlayMenulis::kOpeningSeconds - 1.05);
    EXPECT_TRUE(trace.has(letterName(7))) << "g is spoken as it is set up";
    EXPECT_FALSE(scene->isFrozen());
    EXPECT_EQ(scene->currentLetter(), 7);
    EXPECT_EQ(scene->canvas().judge().record().strokeCount, menulisKataRecord(7).strokeCount);
    EXPECT_TRUE(scene->canvas().letterImage()->isVisible());
    EXPECT_FLOAT_EQ(scene->canvas().letterImage()->getScale(), 0.75f);
    EXPECT_FLOAT_EQ(scene->canvas().startMarker(0)->getScale(), 0.75f);
    seconds(0.5);
    for (int slot = 0; slot < 5; ++slot) EXPECT_EQ(opacityOf(slot), 50) << "slot " << slot;
}

struct WordCase {
    int category;
    int item;
    const char* word;
};

// The shortest and longest words: the word ends with its last letter, not before.
TEST_F(WordWriting, AWordFinishesExactlyAfterItsLastLetter) {
    const WordCase cases[] = {
        {kWarna, 6, "red"},         {kHewan, 1, "dog"},          {kHewan, 8, "cat"},
        {kHewan, 10, "cow"},        {kBuah, 8, "watermelon"},    {kBuah, 9, "strawberry"},
    };
    for (const WordCase& c : cases) {
        kapur::Director::get().purge();
        openWord(c.category, c.item);
        ASSERT_STREQ(words()->entry()->word, c.word);
        const int length = words()->wordLength();
        // Stops one short of the end: for red, length 3, it writes i = 0 and 1, and the traceRight
        // below does the d.
        for (int i = 0; i + 1 < length; ++i) {
            EXPECT_EQ(words()->currentLetter(), words()->entry()->letter(i)) << c.word << " letter " << i;
            writeLetter();
            EXPECT_FALSE(words()->wordFinished()) << c.word << " after " << i + 1 << " letters";
        }
        EXPECT_EQ(words()->letterIndex(), length - 1);
        // Plain traceRight, since no next letter follows to wait for; the word must count as
        // finished right at the verdict, before the celebration has run.
        traceRight();
        EXPECT_TRUE(words()->wordFinished()) << c.word;
        // The extra two seconds let the panel fly off and the objects grow, which begins only at
        // the end of the word's moment.
        seconds(kEndOfWordSeconds + 2);
        EXPECT_TRUE(objectsGrown()) << c.word;
        for (int slot = 0; slot < length; ++slot) EXPECT_EQ(opacityOf(slot), 255) << c.word << " slot " << slot;
    }
}

TEST_F(WordWriting, TheTwoPsOfAppleAreTracedOneAfterTheOther) {
    openWord(kBuah, 2);
    writeLetter();  // a
    ASSERT_EQ(words()->currentLetter(), 16);
    trace.lines.clear();

    traceRight();  // the first p
    EXPECT_EQ(opacityOf(1), 255);
    EXPECT_EQ(opacityOf(2), 50);
    // The name is spoken once at the verdict; the second count, after the wait, comes from setting
    // up the next p.
    EXPECT_EQ(trace.count(letterName(16)), 1);
    seconds(ScenePlayMenulis::kNextLetterSeconds);
    EXPECT_EQ(words()->letterIndex(), 2);
    EXPECT_EQ(words()->currentLetter(), 16) << "the second p is set up on its own";
    EXPECT_EQ(trace.count(letterName(16)), 2);
    EXPECT_EQ(inkDots(), 0u);

    traceRight();  // the second p
    // If letters were matched by value instead of by index, the second p would light slot 1 again
    // and leave this one at 50.
    EXPECT_EQ(opacityOf(2), 255) << "the second p lights the third slot";
    EXPECT_EQ(opacityOf(3), 50);
    seconds(ScenePlayMenulis::kNextLetterSeconds);
    EXPECT_EQ(words()->currentLetter(), 12);  // l
}

TEST_F(WordWriting, ARightLetterSpeaksStarsAndSetsUpTheNextOneAfterSevenQuarters) {
    openWord(kBuah, 1);  // grape
    trace.lines.clear();
    traceRight();
    EXPECT_TRUE(words()->isFrozen());
    EXPECT_TRUE(trace.has(letterName(7)));
    seconds(0.55);
    EXPECT_TRUE(trace.has(effect("sfx/star")));
    stroke({{512, 315}, {515, 320}});  // ignored while frozen
    EXPECT_EQ(words()->currentLetter(), 7);
    // Taking the seven quarters of the test's name as 1.75 s, the two checks fall at about 1.65 s
    // and 1.75 s, just before the change and at it.
    seconds(ScenePlayMenulis::kNextLetterSeconds - 0.55 - 0.1);
    EXPECT_EQ(words()->currentLetter(), 7);
    seconds(0.1);
    EXPECT_EQ(words()->currentLetter(), 18);  // r
    EXPECT_TRUE(trace.has(letterName(18)));
    // Searches inside each line instead of comparing whole ones, so that a sound with this word
    // anywhere in its name is caught.
    for (const std::string& line : trace.lines) EXPECT_EQ(line.find("apresiasi"), std::string::npos) << line;
    EXPECT_EQ(inkDots(), 0u);
    EXPECT_FALSE(words()->isFrozen());
}

TEST_F(WordWriting, AWrongLetterComesBackWithItsNameAndTheLitLettersStayLit) {
    openWord(kBuah, 1);  // grape
    writeLetter();       // g
    writeLetter();       // r
    ASSERT_EQ(words()->currentLetter(), 1);
    trace.lines.clear();

    traceWrong();  // a
    EXPECT_TRUE(trace.has(effect("sfx/salah")));
    EXPECT_TRUE(words()->isFrozen());
    seconds(1.15);
    EXPECT_FALSE(words()->isFrozen());
    EXPECT_EQ(words()->letterIndex(), 2);
    EXPECT_EQ(words()->currentLetter(), 1);
    // The trace was cleared after the letter's first set-up, so the single hit is the one for its
    // return.
    EXPECT_EQ(trace.count(letterName(1)), 1) << "the a is spoken again";
    EXPECT_EQ(inkDots(), 0u);
    // The judge has to start over at the first stroke, or the strokes of the failed try would
    // count towards the next one.
    EXPECT_EQ(words()->canvas().judge().strokeIndex(), 0);
    EXPECT_EQ(opacityOf(0), 255);
    EXPECT_EQ(opacityOf(1), 255);
    EXPECT_EQ(opacityOf(2), 50);

    traceWrong();  // and again: no limit
    seconds(1.15);
    traceRight();
    EXPECT_EQ(opacityOf(2), 255);
}

struct EndCase {
    int category;
    int item;
    std::vector<std::string> sounds;  // in this order after the last letter's verdict
    float objectScales[3];            // left, middle, right once grown
};

TEST_F(WordWriting, TheEndOfAWordSpeaksItsNameAndGrowsItsPictures) {
    const EndCase cases[] = {
        {kWarna, 6,
         {letterName(4), effect("sfx/star"), effect("sfx/warna_merah"), effect("sfx/title_warna_benda_merah")},
         {1, 1, 1}},
        {kBuah, 2, {letterName(5), effect("sfx/star"), effect("sfx/buah_apel")}, {0, 0.8f, 0}},
        {kHewan, 1, {letterName(7), effect("sfx/star"), effect("sfx/hewan_anjing")}, {0, 0.8f, 0}},
    };
    for (const EndCase& c : cases) {
        kapur::Director::get().purge();
        openWord(c.category, c.item);
        const char* word = words()->entry()->word;
        // Leaves only the last letter to write. The trace is cleared after this, so the sound
        // order below starts at the final verdict.
        for (int i = 0; i + 1 < words()->wordLength(); ++i) writeLetter();
        trace.lines.clear();
        const float pictureScale = words()->itemPicture()->getScale();
        traceRight();

        // The praise at 1.25 s: the picture pulses to one and a half times its size, the first
        // letter hops at once and the others follow in a wave.
        seconds(1.35);
        EXPECT_GT(words()->itemPicture()->getScale(), pictureScale * 1.2f) << word;
        EXPECT_GT(words()->wordLetter(0)->getPositionY(), words()->entry()->slots[0].y) << word;
        seconds(0.65);
        const int last = words()->wordLength() - 1;
        EXPECT_GT(words()->wordLetter(last)->getPositionY(), words()->entry()->slots[last].y + 20) << word;
        EXPECT_TRUE(words()->isFrozen());

        seconds(kEndOfWordSeconds - 2.0);
        EXPECT_FALSE(words()->isFrozen()) << word;
        int at = 0;
        for (const std::string& line : c.sounds) {
            // Each search goes on from the last hit, so a sound that comes too early is not found
            // and fails the order.
            at = lineIndex(line, at);
            EXPECT_GE(at, 0) << word << ": " << line << " in order";
        }
        // The second closing sound belongs to colour words alone; fruit and animal words must end
        // without it.
        EXPECT_EQ(trace.has(effect("sfx/title_warna_benda_merah")), c.category == kWarna) << word;
        EXPECT_FALSE(words()->canvas().letterImage()->isVisible());
        for (int i = 0; i < 4; ++i) EXPECT_FALSE(words()->canvas().startMarker(i)->isVisible());
        for (int i = 0; i < 3; ++i) EXPECT_EQ(words()->object(i)->getScale(), 0) << "objects wait for the panel";

        seconds(1.9);
        EXPECT_GT(words()->writingPanel()->getPositionY(), 768 + 200) << "the panel has flown away";
        EXPECT_FLOAT_EQ(words()->itemPicture()->getScale(), pictureScale);
        // Colour words show three objects at full size; fruits and animals use only the middle
        // one, at 0.8, and the outer two stay at 0.
        for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(words()->object(i)->getScale(), c.objectScales[i]) << word << i;
        for (int slot = 0; slot < words()->wordLength(); ++slot) {
            EXPECT_FLOAT_EQ(words()->wordLetter(slot)->getPositionY(), words()->entry()->slots[slot].y);
            EXPECT_TRUE(words()->wordLetter(slot)->isVisible());
        }
    }
}

// The confetti belongs to the moment of the finished word and nothing else: none while the word
// is written, a shower from the band with the praise, all of it hidden before the word's moment
// is over; the scene takes touches again when it always did (the sounds are held by the test
// above and by the checked traces).
TEST_F(WordWriting, TheFinishedWordThrowsConfettiThatIsGoneByTheEndOfItsMoment) {
    openWord(kWarna, 6);  // red
    for (int i = 0; i + 1 < words()->wordLength(); ++i) writeLetter();
    EXPECT_TRUE(words()->wordCelebration().pieces().empty()) << "nothing for a letter";
    traceRight();
    // The praise comes at 1.25 s, so 1.0 s is still before it, and the 0.6 s below lands after it
    // at 1.6 s.
    seconds(1.0);
    EXPECT_TRUE(words()->wordCelebration().pieces().empty()) << "not before the praise";

    seconds(0.6);
    // A reference to the live list, so the size check at the end would notice a second shower
    // adding pieces.
    const std::vector<kapur::Sprite*>& pieces = words()->wordCelebration().pieces();
    ASSERT_EQ(pieces.size(), size_t(WordCelebration::kPieces));
    float left = 1024, right = 0;
    for (const kapur::Sprite* piece : pieces) {
        EXPECT_TRUE(piece->isVisible());
        left = std::min(left, piece->getPositionX());
        right = std::max(right, piece->getPositionX());
    }
    EXPECT_LT(left, 400) << "the shower covers the band";
    EXPECT_GT(right, 700);

    seconds(WordCelebration::kSeconds);
    for (const kapur::Sprite* piece : pieces) EXPECT_FALSE(piece->isVisible()) << "hidden when done";
    EXPECT_EQ(pieces.size(), size_t(WordCelebration::kPieces)) << "thrown once";
    EXPECT_FALSE(words()->isFrozen());
}

TEST_F(WordWriting, AGrownObjectSpeaksAndJumpsAndIgnoresTouchesUntilItLands) {
    openWord(kWarna, 1);  // blue: sky, dolphin, robot
    writeWord();
    // The objects grow only after the word's moment, and the taps below need them standing at
    // their resting places.
    seconds(2);
    // Kept as the resting place: it is where the dolphin has to land and where it is tapped again
    // at the end.
    const Vec2 dolphin = words()->object(1)->getPosition();
    trace.lines.clear();

    tap(dolphin);
    EXPECT_EQ(trace.count(effect("sfx/benda_lumba_lumba")), 1);
    EXPECT_TRUE(words()->isFrozen());
    seconds(0.2);
    EXPECT_GT(words()->object(1)->getPositionY(), dolphin.y);
    tap(words()->object(1)->getPosition());  // on it, mid-air
    tap(words()->object(2)->getPosition());  // or on another one
    EXPECT_EQ(trace.count(effect("sfx/benda_lumba_lumba")), 1);
    EXPECT_FALSE(trace.has(effect("sfx/benda_robot")));

    seconds(0.8);
    EXPECT_FALSE(words()->isFrozen());
    EXPECT_FLOAT_EQ(words()->object(1)->getPositionY(), dolphin.y) << "lands where it jumped from";
    tap(words()->object(2)->getPosition());
    EXPECT_EQ(trace.count(effect("sfx/benda_robot")), 1);
    seconds(1.1);
    tap(dolphin);
    EXPECT_EQ(trace.count(effect("sfx/benda_lumba_lumba")), 2);
}

TEST_F(WordWriting, ObjectsAreNotTouchableWhileTheWordIsWritten) {
    openWord(kBuah, 1);
    trace.lines.clear();
    tap({512, 384});  // where the grapes will stand
    EXPECT_FALSE(trace.has(effect("sfx/buah_anggur")));
    EXPECT_FALSE(words()->isFrozen());
}

struct LeaveCase {
    int category;
    // Captureless lambdas fit this plain function pointer, which lets each row name its own
    // chooser type for the dynamic_cast.
    bool (*isChooser)(kapur::Layer*);
};

TEST_F(WordWriting, CloseInMidWordGoesBackToTheChooserOfTheSameCategory) {
    const LeaveCase cases[] = {
        {kWarna, [](kapur::Layer* l) { return dynamic_cast<ScenePlay04PilihWarna*>(l) != nullptr; }},
        {kBuah, [](kapur::Layer* l) { return dynamic_cast<ScenePlay05PilihBuah*>(l) != nullptr; }},
        {kHewan, [](kapur::Layer* l) { return dynamic_cast<ScenePlay06PilihHewan*>(l) != nullptr; }},
    };
    for (const LeaveCase& c : cases) {
        kapur::Director::get().purge();
        openWord(c.category, 3);
        writeLetter();
        press({512, 315});  // a stroke under way
        trace.lines.clear();
        tap(kClose);
        EXPECT_TRUE(trace.has(effect("sfx/touch")));
        EXPECT_TRUE(words()->isFrozen());
        EXPECT_EQ(inkDots(), 0u);
        EXPECT_FALSE(words()->canvas().letterImage()->isVisible());
        EXPECT_FALSE(words()->wordLetter(0)->isVisible());
        drag({530, 330});  // the finger still down draws nothing
        EXPECT_EQ(inkDots(), 0u);
        // words() turns null when another scene takes over. More than 50 frames at 60 a second is
        // over 0.8 s, so leaving plays out on screen instead of cutting away at once.
        ASSERT_GT(framesUntil([&] { return words() == nullptr; }), 50);
        EXPECT_TRUE(c.isChooser(runningLayer<kapur::Layer>())) << "category " << c.category;
        EXPECT_TRUE(trace.has("music stop"));
        EXPECT_EQ(CustomVar::kategoriSelected, c.category);
    }
}

TEST_F(WordWriting, HomeGoesToTheMenuAndBackDoesNothing) {
    openWord(kHewan, 5);
    kapur::Director::get().handleBackKey();
    frames(2);
    ASSERT_NE(words(), nullptr);
    EXPECT_FALSE(words()->isFrozen());
    tap(kHome);
    ASSERT_GT(framesUntil([&] { return words() == nullptr; }), 0);
    EXPECT_NE(runningLayer<SceneMenu>(), nullptr);
}

TEST_F(WordWriting, ReEnteringStartsTheWordAgainAndCountsOneMoreUse) {
    CustomVar::kategoriSelected = kBuah;
    run(ScenePlay05PilihBuah::scene());
    seconds(1.0);
    const Vec2 melon = chooser()->item(10)->getPosition();
    tap(melon);
    ASSERT_NE(words(), nullptr);
    EXPECT_EQ(store.getInteger("used5", 0), 1);
    seconds(ScenePlayMenulis::kOpeningSeconds);
    writeLetter();
    writeLetter();
    ASSERT_EQ(words()->letterIndex(), 2);

    tap(kClose);
    ASSERT_GT(framesUntil([&] { return chooser() != nullptr; }), 0);
    seconds(1.0);
    // Read again, since this chooser is a new scene with new items; the position kept from the
    // first visit belongs to the old one.
    tap(chooser()->item(10)->getPosition());
    ASSERT_NE(words(), nullptr);
    EXPECT_EQ(store.getInteger("used5", 0), 2);
    // Only the counter of the fruit words goes up; a neighbouring one has to stay at 0.
    EXPECT_EQ(store.getInteger("used4", 0), 0);
    seconds(ScenePlayMenulis::kOpeningSeconds + 0.6);
    EXPECT_EQ(words()->letterIndex(), 0);
    EXPECT_EQ(words()->currentLetter(), 13);  // m of melon
    EXPECT_EQ(opacityOf(0), 50);
    EXPECT_EQ(opacityOf(1), 50) << "nothing lit from the last visit";
}

// A category or item that names no word: the scene still opens, traces nothing, counts nothing,
// and Home still leaves.
TEST_F(WordWriting, AnUnknownWordShowsAnEmptySceneThatHomeLeaves) {
    // 9 is past the eight colours, 0 is before the first fruit and 11 is past the ten animals; the
    // last two pairs use categories that hold no words.
    const std::pair<int, int> cases[] = {{kWarna, 9}, {kBuah, 0}, {kHewan, 11}, {2, 1}, {0, 0}};
    for (const auto& c : cases) {
        kapur::Director::get().purge();
        CustomVar::kategoriSelected = c.first;
        CustomVar::itemSelected = c.second;
        run(ScenePlayMenulis::scene());
        ASSERT_NE(words(), nullptr);
        EXPECT_EQ(words()->entry(), nullptr);
        seconds(ScenePlayMenulis::kOpeningSeconds + 0.1);
        stroke({{512, 315}, {520, 330}});
        frames(10);
        // With no letter set up there is nothing to judge, so the stroke must not even come out
        // wrong.
        EXPECT_FALSE(trace.has(effect("sfx/salah")));
        for (int module = 1; module <= 6; ++module) EXPECT_EQ(store.getInteger("used" + std::to_string(module), 0), 0);
        tap(kHome);
        ASSERT_GT(framesUntil([&] { return words() == nullptr; }), 0) << c.first << "," << c.second;
    }
}

}  // namespace

// No image file at all: every screen still opens and leaves. With no writing panel to begin a
// stroke on, a letter can only come out wrong, and comes back, again and again.
TEST_F(WordWriting, WithNoImageFilesTheScreensStillOpenAndLeave) {
    // Has to come before the first scene is made, so that the pictures are already missing when it
    // is built.
    kapur::setAssetRoot(std::string(MENULIS_CANVAS_TEST_ASSETS) + "/../no_art");
    CustomVar::kategoriSelected = kBuah;
    run(ScenePlay05PilihBuah::scene());
    seconds(1.0);
    tap(chooser()->item(7)->getPosition());  // banana: a box of no size still holds its centre
    ASSERT_NE(words(), nullptr);
    seconds(ScenePlayMenulis::kOpeningSeconds);
    for (int attempt = 0; attempt < 2; ++attempt) {
        trace.lines.clear();
        traceRight();
        EXPECT_TRUE(trace.has(effect("sfx/salah")));
        seconds(1.15);
        EXPECT_EQ(words()->letterIndex(), 0);
        // The trace is cleared on each pass, so this counts one return of the letter per attempt.
        EXPECT_EQ(trace.count(letterName(2)), 1) << "b set up again";
    }
    tap(kClose);
    ASSERT_GT(framesUntil([&] { return chooser() != nullptr; }), 0);
    // Home takes touches only after the chooser's first second.
    seconds(1.0);
    tap({69, 697});  // Home, though it shows nothing
    frames(2);
    EXPECT_NE(runningLayer<SceneMenu>(), nullptr);
}

// The phone-keypad play run headless: the entrance, the keys and their locks, the dances, the
// notes and the confetti, Stop, and the ways out.
#include <cstdlib>
#include <string>
#include <vector>

#include "SceneMenu.h"
#include "ScenePlay01MenulisAngka.h"
#include "ScenePlay01MenulisAngkaHasil.h"
#include "digits_harness.h"
#include "kapur/menu.h"
#include "kapur/sprite.h"

namespace {

using digits_test::SceneTest;
using kapur::Vec2;
using Scene = ScenePlay01MenulisAngkaHasil;

const Vec2 kHome{96, 694};
const Vec2 kClose{928, 694};
const Vec2 kTieRest{503, 420};

class KeypadPlay : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        run(Scene::scene());
        layer = runningLayer<Scene>();
        ASSERT_NE(layer, nullptr);
    }

    void press(int key, int finger = 1) { tap(layer->key(key)->getPosition(), finger); }
    // Seconds after the build of the first `line`, or -1.
    double when(const std::string& line) const {
        const long long frame = trace.frameOf(line);
        return frame < 0 ? -1 : sinceBuild(frame);
    }

    // Every part, the tie and every key at its rest point, unturned, the tie at its own size.
    // Two swings running over each other leave a few millionths of a degree.
    void expectAtRest(const std::string& when, float rotationSlack = 0) const {
        SCOPED_TRACE(when);
        const std::vector<kapur::Sprite*> parts = layer->characterParts();
        const std::vector<Vec2> rests = Scene::characterRestPoints();
        for (size_t p = 0; p < parts.size(); ++p) {
            EXPECT_FLOAT_EQ(parts[p]->getPositionX(), rests[p].x) << "part " << p;
            EXPECT_FLOAT_EQ(parts[p]->getPositionY(), rests[p].y) << "part " << p;
            EXPECT_NEAR(parts[p]->getRotation(), 0.0f, rotationSlack) << "part " << p;
        }
        EXPECT_FLOAT_EQ(layer->tieSprite()->getPositionX(), kTieRest.x);
        EXPECT_FLOAT_EQ(layer->tieSprite()->getPositionY(), kTieRest.y);
        EXPECT_EQ(layer->tieSprite()->getScale(), 1.0f);
        for (int k = 0; k < Scene::kKeyCount; ++k) {
            EXPECT_FLOAT_EQ(layer->key(k)->getPositionX(), Scene::keyRestPoint(k).x) << "key " << k;
            EXPECT_FLOAT_EQ(layer->key(k)->getPositionY(), Scene::keyRestPoint(k).y) << "key " << k;
        }
    }

    // The confetti draws in front of the background: the background comes before every piece.
    bool confettiInFront() const {
        const std::vector<kapur::Node*>& children = layer->getChildren();
        size_t background = 0, firstPiece = children.size();
        for (size_t i = 0; i < children.size(); ++i) {
            if (children[i] == layer->backgroundSprite()) background = i;
            for (int k = 0; k < Scene::kConfettiCount; ++k)
                if (children[i] == layer->confettiPiece(k)) firstPiece = std::min(firstPiece, i);
        }
        return background < firstPiece;
    }
    bool anyNoteSeen() const {
        for (int n = 0; n < Scene::kNoteCount; ++n)
            if (layer->note(n)->getOpacity() > 0) return true;
        return false;
    }
    kapur::Rect faceFrame() const { return layer->faceSprite()->getTextureRect(); }

    Scene* layer = nullptr;
};

TEST_F(KeypadPlay, TheEntranceEndsWithEverythingAtRest) {
    EXPECT_TRUE(layer->isFrozen());
    EXPECT_EQ(layer->characterParts()[6]->getPosition(), (Vec2{503, 554})) << "the body starts 130 up";
    EXPECT_EQ(layer->key(0)->getPosition(), (Vec2{503, 138.5f})) << "the 0 starts 70 down";
    until(0.7);
    expectAtRest("after the entrance");
    for (kapur::Sprite* part : layer->characterParts()) EXPECT_EQ(part->getOpacity(), 255);
    for (int k = 0; k < Scene::kKeyCount; ++k) EXPECT_EQ(layer->key(k)->getOpacity(), 255);
    EXPECT_FALSE(anyNoteSeen());
    EXPECT_FALSE(confettiInFront());
    EXPECT_FALSE(trace.has("effect sfx/music_hashtag.ogg")) << "the hash tune waits for the opening's end";
}

TEST_F(KeypadPlay, TheHashTuneStartsByItselfAndTheTuneKeysAnswerFrom66Seconds) {
    until(1.1);
    EXPECT_DOUBLE_EQ(when("effect sfx/music_hashtag.ogg"), 1.0);
    EXPECT_FALSE(layer->isFrozen());

    until(6.45);
    press(Scene::kKeyCall);
    press(Scene::kKeyBintang);
    EXPECT_FALSE(trace.has("effect sfx/music_call.ogg"));
    EXPECT_FALSE(trace.has("effect sfx/music_star.ogg"));
    EXPECT_FALSE(layer->key(Scene::kKeyPagar)->isEnabled());
    framesUntil([&] { return layer->key(Scene::kKeyCall)->isEnabled(); });
    EXPECT_NEAR(now(), 6.6, digits_test::kOneFrame);
    EXPECT_TRUE(layer->key(Scene::kKeyPagar)->isEnabled());
    press(Scene::kKeyBintang);
    EXPECT_EQ(trace.count("effect sfx/music_star.ogg"), 1);
}

TEST_F(KeypadPlay, ADigitKeyPressedTwiceWithinItsLockSoundsOnce) {
    until(1.5);  // also over a playing tune
    press(5);
    const double first = when("effect sfx/touchtone5.ogg");
    EXPECT_FALSE(layer->key(5)->isEnabled());
    seconds(0.1);
    press(5);
    EXPECT_EQ(trace.count("effect sfx/touchtone5.ogg"), 1);
    // Other keys are not locked by it: their tones overlap.
    press(8);
    press(0);
    EXPECT_EQ(trace.count("effect sfx/touchtone8.ogg"), 1);
    EXPECT_EQ(trace.count("effect sfx/touchtone0.ogg"), 1);
    framesUntil([&] { return layer->key(5)->isEnabled(); });
    EXPECT_NEAR(now() - first, 0.3, digits_test::kOneFrame);
    press(5);
    EXPECT_EQ(trace.count("effect sfx/touchtone5.ogg"), 2);
    EXPECT_EQ(trace.count("effect sfx/touch.ogg"), 0) << "keys play their own tones only";
}

TEST_F(KeypadPlay, ATuneKeyInTheFirstSecondPlaysAlongsideTheHashTune) {
    until(0.4);
    press(Scene::kKeyBintang);
    const double star = when("effect sfx/music_star.ogg");
    ASSERT_GT(star, 0);
    frames(1);
    EXPECT_EQ(faceFrame().y, 270) << "the star tune's first face";
    EXPECT_TRUE(confettiInFront());

    until(1.0);
    EXPECT_DOUBLE_EQ(when("effect sfx/music_hashtag.ogg"), 1.0);
    frames(1);
    EXPECT_EQ(faceFrame().y, 405) << "the hash face replaces the star face";
    EXPECT_EQ(faceFrame().x, 0);

    // The star face's return to the blink went with it; the hash face's own comes at 1 + 4.9 s.
    until(5.8);
    EXPECT_GE(faceFrame().y, 270) << "still a hash face";
    until(5.9 + 1.0 / 60);
    EXPECT_EQ(faceFrame().y, 0);

    // The star tune's steps still run: the keys unlock and the confetti hides at its times,
    // the earlier ones.
    until(star + 5.9);
    EXPECT_FALSE(layer->key(Scene::kKeyCall)->isEnabled());
    EXPECT_TRUE(confettiInFront());
    framesUntil([&] { return layer->key(Scene::kKeyCall)->isEnabled(); });
    EXPECT_NEAR(now(), star + 6.0, digits_test::kOneFrame);
    EXPECT_FALSE(confettiInFront()) << "hidden on the same frame";

    // The star was pressed while the telephone was still dropping in; the entrance, both
    // dances and the face's moves all ran to their ends.
    until(6.6);
    expectAtRest("after both dances", 1e-4f);
}

TEST_F(KeypadPlay, EveryCompleteDanceEndsWithEverythingAtRest) {
    struct Case {
        const char* tune;
        int key;
        const char* sound;
        double dance;
    };
    const Case cases[] = {
        {"hash, by itself", -1, "effect sfx/music_hashtag.ogg", 4.8},
        {"call", Scene::kKeyCall, "effect sfx/music_call.ogg", 5.2},
        {"star", Scene::kKeyBintang, "effect sfx/music_star.ogg", 5.2},
        {"hash, pressed", Scene::kKeyPagar, "effect sfx/music_hashtag.ogg", 4.8},
    };
    until(1.0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tune);
        if (c.key >= 0) {
            framesUntil([&] { return layer->key(Scene::kKeyCall)->isEnabled(); });
            press(c.key);
        }
        const double start = sinceBuild(trace.lastFrameOf(c.sound));
        until(start + 1.0);
        EXPECT_FALSE(layer->characterParts()[6]->getPosition() == Scene::characterRestPoints()[6]) << "it dances";
        until(start + c.dance - 0.1);
        EXPECT_FALSE(layer->characterParts()[6]->getPosition() == Scene::characterRestPoints()[6]) << "still dancing";
        until(start + c.dance + digits_test::kOneFrame);
        expectAtRest(std::string("after the ") + c.tune + " dance");
        until(start + 6.6);
    }
}

TEST_F(KeypadPlay, StopInTheMiddleOfADanceSilencesAndRestsEverything) {
    until(3.0);
    press(7);  // locked for 0.3 s: Stop must free it as well
    EXPECT_FALSE(layer->key(7)->isEnabled());
    press(Scene::kKeyStop, 2);

    EXPECT_TRUE(trace.has("effects stop")) << "the tune and the tone silenced";
    expectAtRest("right after Stop");
    for (int n = 0; n < Scene::kNoteCount; ++n) EXPECT_EQ(layer->note(n)->getOpacity(), 0);
    EXPECT_EQ(layer->note(0)->getPosition(), (Vec2{300, 560}));
    EXPECT_EQ(layer->note(3)->getPosition(), (Vec2{685, 595}));
    EXPECT_FALSE(confettiInFront());
    for (int k = 0; k < Scene::kKeyCount; ++k) EXPECT_TRUE(layer->key(k)->isEnabled()) << "key " << k;

    // The idle blink: open eyes for 0.7 s, then closed for 0.4 s.
    frames(2);
    EXPECT_EQ(faceFrame().x, 0);
    EXPECT_EQ(faceFrame().y, 0);
    seconds(0.8);
    EXPECT_EQ(faceFrame().x, 180);

    // Nothing of the stopped tune comes back later, and a tune key answers at once.
    until(9.0);
    expectAtRest("long after Stop");
    EXPECT_FALSE(confettiInFront());
    EXPECT_FALSE(anyNoteSeen());
    press(Scene::kKeyCall);
    EXPECT_TRUE(trace.has("effect sfx/music_call.ogg"));
}

TEST_F(KeypadPlay, StopWhileIdleOnlySnapsToRest) {
    until(7.0);
    press(Scene::kKeyStop);
    expectAtRest("after Stop while idle");
    EXPECT_FALSE(confettiInFront());
    EXPECT_TRUE(layer->key(Scene::kKeyPagar)->isEnabled());
}

// Over two tunes (hash at 1 s by itself, Call at 8 s) the notes and the confetti are seen only
// while a tune plays.
TEST_F(KeypadPlay, NotesAndConfettiShowOnlyDuringATune) {
    // In frames after the build: the hash tune starts at 60, Call is pressed at about 480.
    const long long hash = 60;
    long long call = -1;
    bool notesSeenInHash = false, notesSeenInCall = false;
    while (now() < 16) {
        if (call < 0 && now() >= 8) {
            press(Scene::kKeyCall);
            call = trace.frameOf("effect sfx/music_call.ogg") + 1 - (long long)built;
        }
        frames(1);
        const long long f = (long long)(kapur::Director::get().frameIndex() - built);
        const bool inHashFlight = f > hash && f <= hash + 306;              // 5.1 s
        const bool inCallFlight = call > 0 && f > call && f <= call + 354;  // 5.9 s
        if (anyNoteSeen()) {
            EXPECT_TRUE(inHashFlight || inCallFlight) << "a note seen at frame " << f;
            notesSeenInHash |= inHashFlight;
            notesSeenInCall |= inCallFlight;
        }
        // One frame of slack at each edge, for the frame that started the tune's actions.
        const auto near = [&](long long edge) { return edge >= 0 && std::llabs(f - edge) <= 1; };
        if (near(hash) || near(hash + 360) || near(call) || near(call + 360)) continue;
        const bool confettiTime = (f > hash && f < hash + 360) || (call > 0 && f > call && f < call + 360);
        EXPECT_EQ(confettiInFront(), confettiTime) << "at frame " << f;
    }
    EXPECT_TRUE(notesSeenInHash);
    EXPECT_TRUE(notesSeenInCall);
    // The confetti kept falling all along, hidden or not.
    EXPECT_GT(layer->confettiPiece(0)->getNumberOfRunningActions(), 0u);
}

TEST_F(KeypadPlay, HomeAndCloseWaitForTheOpeningThenLeaveThroughTheCloseAdsHook) {
    struct Case {
        Vec2 button;
        int selector;
        bool toMenu;
    };
    for (const Case& c : {Case{kHome, 0, true}, Case{kClose, 1, false}}) {
        SCOPED_TRACE(c.toMenu ? "Home" : "Close");
        kapur::Director::get().purge();
        trace.clear();
        run(Scene::scene());
        layer = runningLayer<Scene>();
        until(0.5);
        tap(c.button);
        EXPECT_FALSE(trace.has("effect sfx/touch.ogg"));
        EXPECT_EQ(runningLayer<Scene>(), layer);

        until(2.0);
        tap(c.button);
        EXPECT_EQ(trace.count("effect sfx/touch.ogg"), 1);
        EXPECT_EQ(layer->nextSceneSelector(), c.selector);
        EXPECT_EQ(trace.count("host showCloseAds"), 1);
        EXPECT_TRUE(trace.has("effects stop")) << "the tune stops with the scene";
        frames(1);
        EXPECT_EQ(runningLayer<SceneMenu>() != nullptr, c.toMenu);
        EXPECT_EQ(runningLayer<ScenePlay01MenulisAngka>() != nullptr, !c.toMenu);
        EXPECT_EQ(trace.count("host showCloseAds"), 1);
    }
}

TEST_F(KeypadPlay, TheBackKeyAndStrayTouchesDoNothing) {
    until(7.0);
    kapur::Director::get().handleBackKey();
    tap({60, 60});
    tap({900, 300});
    frames(1);
    EXPECT_EQ(runningLayer<Scene>(), layer);
    EXPECT_FALSE(trace.has("effect sfx/touch.ogg"));
}

}  // namespace

/*
 * Runs the telephone keypad play: digit keys sound tones, and the call, star and hash keys each
 * start a tune with a dance. playOpening shifts the parts away with statAwal and brings them back
 * with animasiAwal; afterOpening then presses the hash key itself. A tune goes through playTune,
 * which takes its sound, face, notes and dance from a Tune record and sets timers that undo its
 * changes. Dance moves are relative and sum to zero, so parts end where they began; Stop cuts them
 * short and restReset restores absolute places. Close and Home choose the scene that afterClosing
 * opens.
 */
#include "ScenePlay01MenulisAngkaHasil.h"

#include <cstdio>
#include <iterator>
#include <string>

#include "GlobalVar.h"
#include "SceneButtons.h"
#include "SceneMenu.h"
#include "SceneMoves.h"
#include "ScenePlay01MenulisAngka.h"
#include "kapur/actions.h"
#include "kapur/animation.h"
#include "kapur/audio.h"
#include "kapur/director.h"
#include "kapur/menu.h"
#include "kapur/scene.h"
#include "kapur/sprite.h"
#include "kapur/texture.h"

namespace {

using kapur::Vec2;

constexpr int kCharacterZOrder = 2;
constexpr int kKeypadZOrder = 5;
// The face's frame animation and its pending return to the blink carry these tags, so that a
// new face animation replaces them without cutting the face's entrance or dance moves.
constexpr int kFaceAnimationTag = 31;
constexpr int kFaceRestoreTag = 32;

const char* const kFaceSheet = "gfx/AnimasiSetHP.png";
constexpr float kFaceWidth = 180, kFaceHeight = 135;  // one frame of the 3 x 4 sheet, pixels

// Rest points (design points) of the parts, with the anchor each hangs from.
struct PartRest {
    const char* image;
    // The place of the anchor, not of the picture's centre: a hand with anchor {1, 1} has its
    // upper right corner here.
    Vec2 rest;
    Vec2 anchor;
};
// One order serves kParts, the array of members in init and characterParts(), which are all walked
// with the same index. A new part has to be put in the same place in each.
enum Part { kRightLeg, kLeftLeg, kRightHand, kLeftHand, kRightEar, kLeftEar, kBody, kFace, kPartCount };
const PartRest kParts[kPartCount] = {
    {"gfx/HpKakiKanan.png", {415, 185}, {0.5f, 1}},    // legs hang from their top centre
    {"gfx/HpKakiKiri.png", {590, 186}, {0.5f, 1}},
    {"gfx/HPTanganKanan.png", {372, 402}, {1, 1}},     // hands turn about the shoulder corner
    {"gfx/HPTanganKiri.png", {634, 402}, {0, 1}},
    {"gfx/HPTelingaKanan.png", {408, 628}, {0.5f, 0.2f}},  // ears about a point near the base
    {"gfx/HPTelingaKiri.png", {600, 629}, {0.5f, 0.2f}},
    {"gfx/HPBadan.png", {503, 424}, {0.5f, 0.5f}},
    {nullptr, {503, 520}, {0.5f, 0.5f}},  // the face is cut from the face sheet
};
const Vec2 kTieRest{503, 420};
// statAwal lifts the parts by this and animasiAwal lowers them by it again: the body starts at y
// 424 + 130 = 554 and lands on 424.
constexpr float kEntranceDrop = 130;

// The keys: images, rest point, and the entrance slide that ends there.
enum class Ease { In, BackOut };
// A key starts at rest - slide, waits for delay, then moves by slide in the given seconds. In each
// row delay + seconds is 0.7, so all keys arrive together with the telephone.
struct KeyLayout {
    const char* normal;
    const char* pressed;
    Vec2 rest;
    float delay;
    float seconds;
    Vec2 slide;
    Ease ease;
};
// Rows 0 to 9 are the digits, followed by call, stop, star and hash. The handlers array in init
// follows the same order, and keys[] is indexed by it.
const KeyLayout kKeys[ScenePlay01MenulisAngkaHasil::kKeyCount] = {
    {"gfx/Button0.png", "gfx/Button0A.png", {503, 208.5f}, 0.1f, 0.6f, {0, 70}, Ease::BackOut},
    {"gfx/Button1.png", "gfx/Button1A.png", {415, 372}, 0, 0.7f, {70, 0}, Ease::In},
    {"gfx/Button2.png", "gfx/Button2A.png", {503, 369}, 0.1f, 0.6f, {0, -70}, Ease::BackOut},
    {"gfx/Button3.png", "gfx/Button3A.png", {592, 372}, 0, 0.7f, {-70, 0}, Ease::In},
    {"gfx/Button4.png", "gfx/Button4A.png", {415, 313}, 0.1f, 0.6f, {70, 0}, Ease::In},
    {"gfx/Button5.png", "gfx/Button5A.png", {503, 312}, 0, 0.7f, {0, -70}, Ease::BackOut},
    {"gfx/Button6.png", "gfx/Button6A.png", {592, 313}, 0.1f, 0.6f, {-70, 0}, Ease::In},
    {"gfx/Button7.png", "gfx/Button7A.png", {415, 261}, 0.2f, 0.5f, {70, 0}, Ease::In},
    {"gfx/Button8.png", "gfx/Button8A.png", {503, 257.5f}, 0, 0.7f, {0, 70}, Ease::BackOut},
    {"gfx/Button9.png", "gfx/Button9A.png", {592, 261}, 0.2f, 0.5f, {-70, 0}, Ease::In},
    {"gfx/ButtonCall.png", "gfx/ButtonCallA.png", {419, 433}, 0.1f, 0.6f, {70, -60}, Ease::BackOut},
    {"gfx/ButtonStop.png", "gfx/ButtonStopA.png", {587, 433}, 0.1f, 0.6f, {-70, -60}, Ease::BackOut},
    {"gfx/ButtonBintang.png", "gfx/ButtonBintangA.png", {417, 214}, 0.1f, 0.6f, {70, 60}, Ease::BackOut},
    {"gfx/ButtonPagar.png", "gfx/ButtonPagarA.png", {589, 214}, 0.1f, 0.6f, {-70, 60}, Ease::BackOut},
};

// Face sheet frames as {row, column}, rows from the top.
const int kIdleFrames[][2] = {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0},
                              {0, 1}, {0, 1}, {0, 1}, {0, 1}};
const int kCallFrames[][2] = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {0, 1}, {0, 0}, {0, 2}, {1, 0}};
const int kBintangFrames[][2] = {{2, 0}, {1, 2}, {2, 1}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {1, 1}};
const int kPagarFrames[][2] = {{3, 0}, {2, 2}, {3, 2}, {3, 1}, {3, 0}, {3, 2}, {2, 2}, {3, 1}};
// The idle loop has eleven frames: seven of {0, 0} for 0.7 s, then four of {0, 1} for 0.4 s, so
// the blink comes round every 1.1 s.
constexpr float kIdleFrameSeconds = 0.1f;
constexpr float kTuneFrameSeconds = 0.4f;

// Notes: home point, and the flight's delay, fade-in and curves (large and small, for the call
// and star flight and for the hash flight).
struct NoteFlight {
    const char* image;
    Vec2 home;
    // delay and fadeIn add up to 0.3 s for each note, such as 0.2 + 0.1 for the first and 0.05 +
    // 0.25 for the second, so all four begin their loops at the same moment.
    float delay;
    float fadeIn;
    int large, small;            // animasiNada
    int largeHash, smallHash;    // animasiNada2
};
const kapur::BezierConfig kCurves[8] = {
    {{30, 15}, {-30, 15}, {0, 30}},   // large 1
    {{-30, 15}, {30, 15}, {0, 30}},   // large 2
    {{-10, 5}, {10, 5}, {0, 10}},     // small 1
    {{10, 5}, {-10, 5}, {0, 10}},     // small 2
    {{20, 15}, {-20, 15}, {0, 30}},   // large 3
    {{-20, 15}, {20, 15}, {0, 30}},   // large 4
    {{-10, 5}, {-10, 5}, {0, 10}},    // small 3
    {{10, 5}, {10, 5}, {0, 10}},      // small 4
};
enum Curve { kLarge1, kLarge2, kSmall1, kSmall2, kLarge3, kLarge4, kSmall3, kSmall4 };
const NoteFlight kNotes[ScenePlay01MenulisAngkaHasil::kNoteCount] = {
    {"gfx/Nada1.png", {300, 560}, 0.2f, 0.1f, kLarge1, kSmall1, kLarge3, kSmall3},
    {"gfx/Nada2.png", {483, 714}, 0.05f, 0.25f, kLarge1, kSmall2, kLarge3, kSmall4},
    {"gfx/Nada3.png", {700, 470}, 0.1f, 0.2f, kLarge2, kSmall1, kLarge4, kSmall3},
    {"gfx/Nada4.png", {685, 595}, 0.15f, 0.15f, kLarge2, kSmall2, kLarge4, kSmall4},
};

// Confetti: piece k starts at (41 (k + 1), 800), just above the screen, and falls 820 points.
const char* const kConfettiImages[ScenePlay01MenulisAngkaHasil::kConfettiCount] = {
    "Biru", "Hijau", "Kuning", "Merah", "Putih", "Hijau", "Biru", "Merah",
    "Putih", "Kuning", "Biru", "Kuning", "Hijau", "Putih", "Merah", "Biru",
    "Hijau", "Kuning", "Putih", "Merah", "Biru", "Hijau", "Kuning", "Merah"};
const float kConfettiFallSeconds[ScenePlay01MenulisAngkaHasil::kConfettiCount] = {
    7, 7.5f, 8, 7.2f, 6.5f, 7.3f, 7.6f, 7.9f, 6.8f, 6.3f, 7.4f, 7.7f,
    6.7f, 8.1f, 6.4f, 7.8f, 8.2f, 6.1f, 6.6f, 6.2f, 7.2f, 7.5f, 7.8f, 6.7f};
Vec2 confettiStart(int k) { return {41.0f * float(k + 1), 800}; }

// stopActionByTag is called again until the count of running actions stops falling, because more
// than one action may carry the tag. With three running and two tagged, the count goes 3, 2, 1,
// and a third pass changes nothing and ends the loop; with none tagged, one pass is enough.
void stopActionsTagged(kapur::Node* node, int tag) {
    size_t before = 0;
    do {
        before = node->getNumberOfRunningActions();
        node->stopActionByTag(tag);
    } while (node->getNumberOfRunningActions() < before);
}

kapur::Action* tagged(kapur::Action* action, int tag) {
    action->setTag(tag);
    return action;
}

kapur::FiniteTimeAction* hop(float seconds, float height) {
    return kapur::JumpBy::create(seconds, {0, 0}, height, 1);
}

// Repeat 6 times (rotate by a in 0.4, rotate by b in 0.4): 4.8 s; the tail adds rotate by c in
// 0.2 and by d in 0.2. Every swing sums to no turn at all.
kapur::FiniteTimeAction* swing(float a, float b) {
    return kapur::Repeat::create(
        kapur::Sequence::create({kapur::RotateBy::create(0.4f, a), kapur::RotateBy::create(0.4f, b)}), 6);
}
// 4.8 + 0.2 + 0.2 = 5.2 s, as long as jumpPattern and movePattern, so the limbs stop with the
// body. c and d must cancel out as well, or the limb keeps a tilt after the tune.
kapur::FiniteTimeAction* swingWithTail(float a, float b, float c, float d) {
    return kapur::Sequence::create(
        {swing(a, b), kapur::RotateBy::create(0.2f, c), kapur::RotateBy::create(0.2f, d)});
}

kapur::FiniteTimeAction* jumpPattern() {
    return kapur::Sequence::create({kapur::JumpBy::create(4.8f, {0, 0}, 10, 12), hop(0.4f, 10)});
}

// Walks a diamond around the rest place, through (0, 12), (12, 0), (0, -12) and (-12, 0), three
// times; the last step leads from (-12, 0) back to (0, 0). The thirteen offsets must sum to zero,
// because nothing puts the parts back after a tune that runs to its end.
kapur::FiniteTimeAction* movePattern() {
    static const Vec2 kSteps[13] = {{0, 12},  {12, -12}, {-12, -12}, {-12, 12}, {12, 12},
                                    {12, -12}, {-12, -12}, {-12, 12}, {12, 12},  {12, -12},
                                    {-12, -12}, {-12, 12}, {12, 0}};
    std::vector<kapur::FiniteTimeAction*> moves;
    for (const Vec2& step : kSteps) moves.push_back(kapur::MoveBy::create(0.4f, step));
    return kapur::Sequence::create(moves);
}

// These offsets sum to zero too: the node moves between 0 and -20 from its rest place. At the
// fourth and eighth step, where dx is 0, it hops on the spot, 15 points high instead of 10. Twelve
// steps take 4.8 s.
kapur::FiniteTimeAction* jumpAcrossPattern() {
    static const float kSteps[12] = {-20, 20, -20, 0, 20, -20, 20, 0, -20, 20, -20, 20};
    std::vector<kapur::FiniteTimeAction*> jumps;
    for (float dx : kSteps) jumps.push_back(kapur::JumpBy::create(0.4f, {dx, 0}, dx == 0 ? 15 : 10, 1));
    return kapur::Sequence::create(jumps);
}

std::string digitName(const char* pattern, int digit) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, digit);
    return text;
}

}  // namespace

// The two times, 6.0 and 5.2 s, are not shorter than the dance's 5.2 s. A dance that outlasted the
// lock on the tune keys could be joined by a second one, and their relative moves would mix.
const ScenePlay01MenulisAngkaHasil::Tune ScenePlay01MenulisAngkaHasil::kCallTune = {
    "sfx/music_call", &ScenePlay01MenulisAngkaHasil::frameAnimasiCall, &ScenePlay01MenulisAngkaHasil::animasiNada,
    6.0f, 5.2f, &ScenePlay01MenulisAngkaHasil::danceCall};
const ScenePlay01MenulisAngkaHasil::Tune ScenePlay01MenulisAngkaHasil::kBintangTune = {
    "sfx/music_star", &ScenePlay01MenulisAngkaHasil::frameAnimasiBintang,
    &ScenePlay01MenulisAngkaHasil::animasiNada, 6.0f, 5.2f, &ScenePlay01MenulisAngkaHasil::danceBintang};
const ScenePlay01MenulisAngkaHasil::Tune ScenePlay01MenulisAngkaHasil::kPagarTune = {
    "sfx/music_hashtag", &ScenePlay01MenulisAngkaHasil::frameAnimasiPagar,
    &ScenePlay01MenulisAngkaHasil::animasiNada2, 5.6f, 4.9f, &ScenePlay01MenulisAngkaHasil::dancePagar};

ScenePlay01MenulisAngkaHasil* ScenePlay01MenulisAngkaHasil::create() {
    return kapur::createLayer<ScenePlay01MenulisAngkaHasil>();
}

kapur::Scene* ScenePlay01MenulisAngkaHasil::scene() { return kapur::createSceneWith<ScenePlay01MenulisAngkaHasil>(); }

// Each of the four was retained when it was stored. The tune animations are made at the first
// press of their key, so one may still be null here.
ScenePlay01MenulisAngkaHasil::~ScenePlay01MenulisAngkaHasil() {
    for (kapur::Animation* animation : {callAnimation, bintangAnimation, pagarAnimation, idleAnimation}) {
        if (animation) animation->release();
    }
}

bool ScenePlay01MenulisAngkaHasil::init() {
    if (!kapur::Layer::init()) return false;
    GlobalVar::jniLogEvent("ScenePlay01MenulisAngkaHasil");
    frozen = false;
    nextScene = 0;

    background = spriteAt("gfx/Background.png", {512, 384});
    kapur::Sprite** parts[kPartCount] = {&rightLeg, &leftLeg, &rightHand, &leftHand,
                                         &rightEar, &leftEar, &body, &face};
    for (int p = 0; p < kPartCount; ++p) {
        kapur::Sprite*& part = *parts[p];
        if (kParts[p].image) {
            part = kapur::Sprite::create(kParts[p].image);
        } else {
            kapur::Texture* sheet = kapur::TextureCache::get().addImage(kFaceSheet);
            part = kapur::Sprite::createWithTexture(sheet, {0, 0, kFaceWidth, kFaceHeight});
        }
        part->setPosition(kParts[p].rest);
    }
    // Only the anchor changes; the position stays, so the leg tops and shoulders land on the rest
    // points. Body and face are in neither loop and stay as created.
    for (Part p : {kRightLeg, kLeftLeg, kRightHand, kLeftHand}) (*parts[p])->setAnchorPoint(kParts[p].anchor);
    for (Part p : {kRightEar, kLeftEar}) setAnchor(*parts[p], kParts[p].anchor);
    tie = spriteAt("gfx/HPDasi.png", kTieRest);
    for (int n = 0; n < kNoteCount; ++n) {
        notes[n] = spriteAt(kNotes[n].image, kNotes[n].home);
        notes[n]->setOpacity(0);
    }
    for (int k = 0; k < kConfettiCount; ++k) {
        confetti[k] = spriteAt(std::string("gfx/Partikel") + kConfettiImages[k] + ".png", confettiStart(k));
    }
    idleAnimation = buildFaceAnimation(kIdleFrames, int(std::size(kIdleFrames)), kIdleFrameSeconds);
    // Kept for the whole visit, since the blink is started again after a tune and after Stop. The
    // destructor gives it back.
    idleAnimation->retain();
    face->runAction(tagged(kapur::RepeatForever::create(kapur::Animate::create(idleAnimation)), kFaceAnimationTag));

    // Drawing order: the confetti starts behind the background; the notes fly above the
    // background and below the telephone.
    addChild(kapur::ColourLayer::create({0, 0, 0, 255}), 0);
    for (kapur::Sprite* piece : confetti) addChild(piece, 0);
    addChild(background, 0);
    for (kapur::Sprite** part : parts) addChild(*part, kCharacterZOrder);
    for (kapur::Sprite* n : notes) addChild(n, 0);
    addChild(tie, kCharacterZOrder);

    buttonClose = kapur::MenuItemImage::create("gfx/ButtonClose1.png", "gfx/ButtonClose2.png",
                                               [this](kapur::Ref* s) { ButtonCloseCallback(s); });
    buttonClose->setPosition(928, 694);
    buttonHome = kapur::MenuItemImage::create("gfx/ButtonHome1.png", "gfx/ButtonHome2.png",
                                              [this](kapur::Ref* s) { ButtonHomeCallback(s); });
    buttonHome->setPosition(96, 694);
    using Handler = void (ScenePlay01MenulisAngkaHasil::*)(kapur::Ref*);
    const Handler handlers[kKeyCount] = {
        &ScenePlay01MenulisAngkaHasil::Button0CallBack,      &ScenePlay01MenulisAngkaHasil::Button1CallBack,
        &ScenePlay01MenulisAngkaHasil::Button2CallBack,      &ScenePlay01MenulisAngkaHasil::Button3CallBack,
        &ScenePlay01MenulisAngkaHasil::Button4CallBack,      &ScenePlay01MenulisAngkaHasil::Button5CallBack,
        &ScenePlay01MenulisAngkaHasil::Button6CallBack,      &ScenePlay01MenulisAngkaHasil::Button7CallBack,
        &ScenePlay01MenulisAngkaHasil::Button8CallBack,      &ScenePlay01MenulisAngkaHasil::Button9CallBack,
        &ScenePlay01MenulisAngkaHasil::ButtonCallCallBack,   &ScenePlay01MenulisAngkaHasil::ButtonStopCallBack,
        &ScenePlay01MenulisAngkaHasil::ButtonBintangCallBack, &ScenePlay01MenulisAngkaHasil::ButtonPagarCallBack,
    };
    for (int i = 0; i < kKeyCount; ++i) {
        const Handler handler = handlers[i];
        keys[i] = kapur::MenuItemImage::create(kKeys[i].normal, kKeys[i].pressed,
                                               [this, handler](kapur::Ref* s) { (this->*handler)(s); });
        keys[i]->setPosition(kKeys[i].rest);
    }

    // Where two items overlap, the first in this order takes the touch.
    keypad = addButtonMenu(this, {buttonClose, buttonHome, keys[kKeyCall], keys[kKeyStop], keys[kKeyBintang],
                                  keys[kKeyPagar], keys[2], keys[1], keys[3], keys[5], keys[4], keys[0], keys[7],
                                  keys[6], keys[8], keys[9]},
                           kKeypadZOrder);

    setTouchEnabled(true);
    setKeypadEnabled(true);
    playOpening();
    return true;
}

// --- life cycle ---------------------------------------------------------------------------------

void ScenePlay01MenulisAngkaHasil::playOpening() {
    frozen = true;
    // Must come before animasiAwal, whose moves are relative: without the shift the telephone
    // would land 130 points below its rest place.
    statAwal();
    AnimasiHp3();
    // The entrance is over after 0.7 s, so the first tune begins 0.3 s after everything has come
    // to rest. Starting sooner than that would lay the dance over the entrance moves.
    runAction(callAfter(1.0f, [this] { afterOpening(); }));
    animasiAwal();
}

void ScenePlay01MenulisAngkaHasil::afterOpening() {
    frozen = false;
    // Every visit greets the child with the hash tune.
    ButtonPagarCallBack(keys[kKeyPagar]);
}

void ScenePlay01MenulisAngkaHasil::playClosing() {
    frozen = true;
    afterClosing();
}

void ScenePlay01MenulisAngkaHasil::afterClosing() {
    GlobalVar::jniShowCloseAds();
    stopAllActions();
    kapur::soundEngine().stopAllEffects();
    switch (nextScene) {
        case 0:
            kapur::Director::get().replaceScene(SceneMenu::scene());
            break;
        case 1:
            kapur::Director::get().replaceScene(ScenePlay01MenulisAngka::scene());
            break;
        default:
            break;  // not a value of this scene: stay, frozen
    }
}

void ScenePlay01MenulisAngkaHasil::touchesBegan(const std::vector<kapur::Touch*>&) {}
void ScenePlay01MenulisAngkaHasil::touchesMoved(const std::vector<kapur::Touch*>&) {}
void ScenePlay01MenulisAngkaHasil::touchesEnded(const std::vector<kapur::Touch*>&) {}

// --- buttons --------------------------------------------------------------------------------------

void ScenePlay01MenulisAngkaHasil::ButtonCloseCallback(kapur::Ref*) { leaveUnlessFrozen(*this, frozen, nextScene, 1); }

void ScenePlay01MenulisAngkaHasil::ButtonHomeCallback(kapur::Ref*) { leaveUnlessFrozen(*this, frozen, nextScene, 0); }

void ScenePlay01MenulisAngkaHasil::ButtonCallCallBack(kapur::Ref*) { playTune(keys[kKeyCall], kCallTune); }
void ScenePlay01MenulisAngkaHasil::ButtonBintangCallBack(kapur::Ref*) { playTune(keys[kKeyBintang], kBintangTune); }
void ScenePlay01MenulisAngkaHasil::ButtonPagarCallBack(kapur::Ref*) { playTune(keys[kKeyPagar], kPagarTune); }

// Ends what a tune, a digit key or the entrance may have left running on the telephone. The timers
// that would normally undo a tune are stopped too, so their work is done here directly.
void ScenePlay01MenulisAngkaHasil::ButtonStopCallBack(kapur::Ref*) {
    kapur::soundEngine().stopAllEffects();
    // Stands in for the 6 s timer on the left leg, which restReset is about to stop.
    ZOrder2Awal();
    for (int k : {kKeyCall, kKeyBintang, kKeyPagar, kKeyStop}) keys[k]->stopAllActions();
    // Stopped without regard to tags, because dance and entrance moves have to go as well as the
    // frames; so the blink must be started afresh below.
    face->stopAllActions();
    for (int k : {kKeyCall, kKeyBintang, kKeyPagar}) keys[k]->setEnabled(true);
    face->runAction(tagged(kapur::RepeatForever::create(kapur::Animate::create(idleAnimation)), kFaceAnimationTag));
    restReset();
    // Stopping a digit key's actions in restReset also cancels its 0.3 s wait, so a key pressed
    // just before Stop would stay disabled without this line.
    for (int d = 0; d <= 9; ++d) keys[d]->setEnabled(true);
}

void ScenePlay01MenulisAngkaHasil::Button0CallBack(kapur::Ref*) { pressDigitKey(0); }
void ScenePlay01MenulisAngkaHasil::Button1CallBack(kapur::Ref*) { pressDigitKey(1); }
void ScenePlay01MenulisAngkaHasil::Button2CallBack(kapur::Ref*) { pressDigitKey(2); }
void ScenePlay01MenulisAngkaHasil::Button3CallBack(kapur::Ref*) { pressDigitKey(3); }
void ScenePlay01MenulisAngkaHasil::Button4CallBack(kapur::Ref*) { pressDigitKey(4); }
void ScenePlay01MenulisAngkaHasil::Button5CallBack(kapur::Ref*) { pressDigitKey(5); }
void ScenePlay01MenulisAngkaHasil::Button6CallBack(kapur::Ref*) { pressDigitKey(6); }
void ScenePlay01MenulisAngkaHasil::Button7CallBack(kapur::Ref*) { pressDigitKey(7); }
void ScenePlay01MenulisAngkaHasil::Button8CallBack(kapur::Ref*) { pressDigitKey(8); }
void ScenePlay01MenulisAngkaHasil::Button9CallBack(kapur::Ref*) { pressDigitKey(9); }

void ScenePlay01MenulisAngkaHasil::pressDigitKey(int digit) {
    using Step = void (ScenePlay01MenulisAngkaHasil::*)();
    static const Step kReenable[10] = {
        &ScenePlay01MenulisAngkaHasil::NolBerhenti,   &ScenePlay01MenulisAngkaHasil::SatuBerhenti,
        &ScenePlay01MenulisAngkaHasil::DuaBerhenti,   &ScenePlay01MenulisAngkaHasil::TigaBerhenti,
        &ScenePlay01MenulisAngkaHasil::EmpatBerhenti, &ScenePlay01MenulisAngkaHasil::LimaBerhenti,
        &ScenePlay01MenulisAngkaHasil::EnamBerhenti,  &ScenePlay01MenulisAngkaHasil::TujuhBerhenti,
        &ScenePlay01MenulisAngkaHasil::DelapanBerhenti, &ScenePlay01MenulisAngkaHasil::SembilanBerhenti,
    };
    GlobalVar::playEffect(digitName("sfx/touchtone%d", digit));
    // The key is locked for 0.3 s, so quick taps cannot pile up timers and tones.
    keys[digit]->setEnabled(false);
    const Step step = kReenable[digit];
    keys[digit]->runAction(callAfter(0.3f, [this, step] { (this->*step)(); }));
}

void ScenePlay01MenulisAngkaHasil::enableDigitKey(int digit) { keys[digit]->setEnabled(true); }

void ScenePlay01MenulisAngkaHasil::CallBerhenti() {
    for (int k : {kKeyCall, kKeyBintang, kKeyPagar}) keys[k]->setEnabled(true);
}

// Starts a tune in an order its steps depend on: the face step clears old face actions before its
// timer is set, and the notes step stops the notes before the dance adds moves to them.
void ScenePlay01MenulisAngkaHasil::playTune(kapur::MenuItemImage* pressed, const Tune& tune) {
    // All three are locked, not just the pressed one, so that tunes cannot overlap. Stop and the
    // digit keys stay in use.
    for (int k : {kKeyCall, kKeyBintang, kKeyPagar}) keys[k]->setEnabled(false);
    GlobalVar::playEffect(tune.sound);
    (this->*tune.face)();
    (this->*tune.notes)();
    pressed->runAction(callAfter(tune.unlockSeconds, [this] { CallBerhenti(); }));
    // Set after the face step, because runFaceAnimation removes the actions with kFaceRestoreTag
    // and would take this timer with them.
    face->runAction(tagged(callAfter(tune.faceSeconds, [this] { AnimasiHpBerhenti(); }), kFaceRestoreTag));
    ZOrderAwal();
    // The leg serves just as a carrier for the timer; restReset stops the leg's actions and the
    // timer goes with them.
    leftLeg->runAction(callAfter(6.0f, [this] { ZOrder2Awal(); }));
    (this->*tune.dance)();
}

// --- the telephone --------------------------------------------------------------------------------

void ScenePlay01MenulisAngkaHasil::setAnchor(kapur::Sprite* sprite, Vec2 anchor) {
    // Read before the anchor changes, since the shift is worked out from the old values. The
    // picture stays put and the position moves: for a height of 100, an anchor going from 0.5 to
    // 0.2 lowers y by 30. The sum uses the content size alone, so it holds for a sprite without
    // scale or rotation.
    const Vec2 old = sprite->getAnchorPoint();
    const kapur::Size size = sprite->getContentSize();
    const Vec2 at = sprite->getPosition();
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(at.x + (anchor.x - old.x) * size.width, at.y + (anchor.y - old.y) * size.height);
}

std::vector<kapur::Sprite*> ScenePlay01MenulisAngkaHasil::characterParts() const {
    return {rightLeg, leftLeg, rightHand, leftHand, rightEar, leftEar, body, face};
}

std::vector<Vec2> ScenePlay01MenulisAngkaHasil::characterRestPoints() {
    std::vector<Vec2> points;
    for (const PartRest& part : kParts) points.push_back(part.rest);
    return points;
}

Vec2 ScenePlay01MenulisAngkaHasil::keyRestPoint(int index) { return kKeys[index].rest; }

void ScenePlay01MenulisAngkaHasil::statAwal() {
    const std::vector<kapur::Sprite*> parts = characterParts();
    for (int p = 0; p < kPartCount; ++p) {
        parts[p]->setPosition(kParts[p].rest.x, kParts[p].rest.y + kEntranceDrop);
    }
    for (int i = 0; i < kKeyCount; ++i) {
        // Key 1 rests at (415, 372) with slide (70, 0) and so starts at (345, 372). animasiAwal
        // adds the slide again.
        keys[i]->setPosition(kKeys[i].rest - kKeys[i].slide);
        // Unseen until its fade begins, also while it waits for its delay.
        keys[i]->setOpacity(0);
    }
}

void ScenePlay01MenulisAngkaHasil::animasiAwal() {
    for (kapur::Sprite* part : characterParts()) {
        part->runAction(kapur::Spawn::create(
            {kapur::FadeIn::create(0.4f),
             kapur::EaseBounceOut::create(kapur::MoveBy::create(0.7f, {0, -kEntranceDrop}))}));
    }
    for (int i = 0; i < kKeyCount; ++i) {
        const KeyLayout& key = kKeys[i];
        kapur::FiniteTimeAction* slide = kapur::MoveBy::create(key.seconds, key.slide);
        slide = key.ease == Ease::In ? static_cast<kapur::FiniteTimeAction*>(kapur::EaseIn::create(slide, 0.4f))
                                     : kapur::EaseBackOut::create(slide);
        keys[i]->runAction(kapur::Sequence::create(
            {kapur::DelayTime::create(key.delay), kapur::Spawn::create({kapur::FadeIn::create(key.seconds), slide})}));
    }
    // The tie has no drop; it pulses in place. The steps take 0.2 + 0.15 + 0.1 + 0.1 + 0.075 +
    // 0.075 = 0.7 s, level with the other entrances, and the last scale is 1.
    tie->runAction(kapur::Sequence::create({
        kapur::Spawn::create({kapur::FadeIn::create(0.2f), hop(0.2f, 6)}),
        kapur::ScaleTo::create(0.15f, 1.3f),
        kapur::ScaleTo::create(0.1f, 0.5f),
        kapur::ScaleTo::create(0.1f, 1.0f),
        kapur::ScaleTo::create(0.075f, 0.7f),
        kapur::ScaleTo::create(0.075f, 1.0f),
    }));
}

void ScenePlay01MenulisAngkaHasil::AnimasiHp3() {
    // Each piece gets two independent sets of actions: the fall and, through Partikel1 or
    // Partikel2, a sway with spin. Even pieces sway to the right first, odd ones to the left. Stop
    // leaves them all running.
    for (int k = 0; k < kConfettiCount; ++k) {
        const bool even = k % 2 == 0;
        confetti[k]->runAction(kapur::CallFuncN::create([this, even](kapur::Node* piece) {
            if (even) {
                Partikel1(piece);
            } else {
                Partikel2(piece);
            }
        }));
        // The fall ends at 800 - 820 = -20, below the lower edge of the screen. Place sets an
        // absolute point, so whatever the sway has added by then is dropped and the next lap
        // begins in the piece's own column.
        confetti[k]->runAction(kapur::RepeatForever::create(kapur::Sequence::create(
            {kapur::MoveBy::create(kConfettiFallSeconds[k], {0, -820}), kapur::Place::create(confettiStart(k))})));
    }
}

// A sway of 50 points out and back takes 4 + 4 = 8 s, in which the piece makes 1080 / 360 = 3 full
// turns.
void ScenePlay01MenulisAngkaHasil::Partikel1(kapur::Node* piece) {
    piece->runAction(kapur::RepeatForever::create(
        kapur::Sequence::create({kapur::MoveBy::create(4, {50, 0}), kapur::MoveBy::create(4, {-50, 0})})));
    piece->runAction(kapur::RepeatForever::create(kapur::RotateBy::create(8, 1080)));
}

void ScenePlay01MenulisAngkaHasil::Partikel2(kapur::Node* piece) {
    piece->runAction(kapur::RepeatForever::create(
        kapur::Sequence::create({kapur::MoveBy::create(4, {-50, 0}), kapur::MoveBy::create(4, {50, 0})})));
    piece->runAction(kapur::RepeatForever::create(kapur::RotateBy::create(8, -1080)));
}

// The result is not retained here; a caller that keeps it has to do so, as init and
// runFaceAnimation do.
kapur::Animation* ScenePlay01MenulisAngkaHasil::buildFaceAnimation(const int (*frames)[2], int frameCount,
                                                                   float delayPerFrame) const {
    kapur::Texture* sheet = kapur::TextureCache::get().addImage(kFaceSheet);
    std::vector<kapur::SpriteFrame*> list;
    for (int i = 0; i < frameCount; ++i) {
        const float row = float(frames[i][0]), column = float(frames[i][1]);
        // The tables give the row first, while the rectangle takes x first: {2, 1} becomes x = 180
        // * 1 = 180, y = 135 * 2 = 270.
        const kapur::Rect frame{kFaceWidth * column, kFaceHeight * row, kFaceWidth, kFaceHeight};
        list.push_back(kapur::SpriteFrame::create(sheet, frame));
    }
    return kapur::Animation::create(list, delayPerFrame);
}

void ScenePlay01MenulisAngkaHasil::runFaceAnimation(kapur::Animation*& kept, const int (*frames)[2], int frameCount) {
    stopActionsTagged(face, kFaceAnimationTag);
    // A return to the blink still waiting from an earlier tune would cut this one's face short.
    stopActionsTagged(face, kFaceRestoreTag);
    face->setVisible(true);
    kapur::Animation* animation = buildFaceAnimation(frames, frameCount, kTuneFrameSeconds);
    // Retained before it is stored, and the old one is released, so the member holds one counted
    // reference however often the tune is played.
    animation->retain();
    if (kept) kept->release();
    kept = animation;
    face->runAction(tagged(kapur::RepeatForever::create(kapur::Animate::create(animation)), kFaceAnimationTag));
}

void ScenePlay01MenulisAngkaHasil::frameAnimasiCall() {
    runFaceAnimation(callAnimation, kCallFrames, int(std::size(kCallFrames)));
}

void ScenePlay01MenulisAngkaHasil::frameAnimasiBintang() {
    runFaceAnimation(bintangAnimation, kBintangFrames, int(std::size(kBintangFrames)));
}

void ScenePlay01MenulisAngkaHasil::frameAnimasiPagar() {
    runFaceAnimation(pagarAnimation, kPagarFrames, int(std::size(kPagarFrames)));
}

// Works by tag and so leaves the dance moves on the face alone, unlike Stop, which clears them
// all.
void ScenePlay01MenulisAngkaHasil::AnimasiHpBerhenti() {
    stopActionsTagged(face, kFaceAnimationTag);
    stopActionsTagged(face, kFaceRestoreTag);
    face->runAction(tagged(kapur::RepeatForever::create(kapur::Animate::create(idleAnimation)), kFaceAnimationTag));
}

void ScenePlay01MenulisAngkaHasil::animasiNada() {
    for (kapur::Sprite* n : notes) n->stopAllActions();
    for (int i = 0; i < kNoteCount; ++i) {
        const NoteFlight& flight = kNotes[i];
        // One cycle brings the note back to its start: up 30 and 10 on the curves, down 55 while
        // faded out, then up 15 while fading in, 30 + 10 - 55 + 15 = 0. It takes 0.7 + 0.3 + 0.3 =
        // 1.3 s.
        kapur::FiniteTimeAction* cycle = kapur::Sequence::create({
            kapur::BezierBy::create(0.7f, kCurves[flight.large]),
            kapur::Spawn::create({kapur::BezierBy::create(0.3f, kCurves[flight.small]), kapur::FadeOut::create(0.3f)}),
            kapur::MoveBy::create(0, {0, -55}),
            kapur::Spawn::create({kapur::FadeIn::create(0.3f), kapur::MoveBy::create(0.3f, {0, 15})}),
        });
        // 0.3 s to appear, four cycles of 1.3 s and a last hop of 0.4 s give 5.9 s, after which
        // the note is unseen again.
        notes[i]->runAction(kapur::Sequence::create({
            kapur::DelayTime::create(flight.delay),
            kapur::FadeIn::create(flight.fadeIn),
            kapur::Repeat::create(cycle, 4),
            kapur::Spawn::create({hop(0.4f, 5), kapur::FadeOut::create(0.4f)}),
        }));
    }
}

void ScenePlay01MenulisAngkaHasil::animasiNada2() {
    for (kapur::Sprite* n : notes) n->stopAllActions();
    for (int i = 0; i < kNoteCount; ++i) {
        const NoteFlight& flight = kNotes[i];
        kapur::FiniteTimeAction* cycle = kapur::Sequence::create({
            kapur::BezierBy::create(0.8f, kCurves[flight.largeHash]),
            kapur::Spawn::create(
                {kapur::BezierBy::create(0.4f, kCurves[flight.smallHash]), kapur::FadeOut::create(0.4f)}),
            kapur::MoveBy::create(0, {0, -55}),
            kapur::Spawn::create({kapur::FadeIn::create(0.4f), kapur::MoveBy::create(0.4f, {0, 15})}),
        });
        // 0.3 + 3 * 1.6 = 5.1 s. The cycle ends with the note visible, so a fade of zero length
        // hides it at once.
        notes[i]->runAction(kapur::Sequence::create({
            kapur::DelayTime::create(flight.delay),
            kapur::FadeIn::create(flight.fadeIn),
            kapur::Repeat::create(cycle, 3),
            kapur::FadeOut::create(0),
        }));
    }
}

void ScenePlay01MenulisAngkaHasil::animasiJump(kapur::Node* node) { node->runAction(jumpPattern()); }
void ScenePlay01MenulisAngkaHasil::animasiMove(kapur::Node* node) { node->runAction(movePattern()); }
void ScenePlay01MenulisAngkaHasil::animasiJumpPindah(kapur::Node* node) { node->runAction(jumpAcrossPattern()); }

// The keys are included so that keypad and body move as one. Limbs are left to each dance, because
// they swing as well, and in danceCall the legs hop by turns.
std::vector<kapur::Node*> ScenePlay01MenulisAngkaHasil::patternNodes() const {
    std::vector<kapur::Node*> nodes{body, face, tie};
    for (kapur::MenuItemImage* k : keys) nodes.push_back(k);
    return nodes;
}

void ScenePlay01MenulisAngkaHasil::danceCall() {
    for (kapur::Node* node : patternNodes()) animasiJump(node);
    for (kapur::Node* limb : {rightHand, leftHand, rightEar, leftEar}) animasiJump(limb);
    // Runs beside the hop started above: one changes the position, the other the rotation, so they
    // do not disturb each other. The left side takes opposite signs to mirror the right.
    rightHand->runAction(swingWithTail(20, -20, 5, -5));
    leftHand->runAction(swingWithTail(-20, 20, -5, 5));
    rightEar->runAction(swingWithTail(-10, 10, 5, -5));
    leftEar->runAction(swingWithTail(10, -10, -5, 5));
    // The legs take turns: the right hops while the left waits, then the other way about.
    rightLeg->runAction(kapur::Sequence::create(
        {kapur::Repeat::create(kapur::Sequence::create({hop(0.4f, 10), kapur::DelayTime::create(0.4f)}), 6),
         hop(0.4f, 10)}));
    leftLeg->runAction(kapur::Sequence::create(
        {kapur::Repeat::create(kapur::Sequence::create({kapur::DelayTime::create(0.4f), hop(0.4f, 10)}), 6),
         hop(0.4f, 10)}));
}

void ScenePlay01MenulisAngkaHasil::danceBintang() {
    for (kapur::Node* node : patternNodes()) animasiMove(node);
    for (kapur::Node* limb : {rightHand, leftHand, rightEar, leftEar, rightLeg, leftLeg}) animasiMove(limb);
    rightHand->runAction(swingWithTail(20, -20, 5, -5));
    leftHand->runAction(swingWithTail(-20, 20, -5, 5));
    rightEar->runAction(swingWithTail(-10, 10, 5, -5));
    leftEar->runAction(swingWithTail(10, -10, -5, 5));
    // The final hop of 0.4 s takes the place of the tail, so the legs too are busy for 5.2 s.
    rightLeg->runAction(kapur::Sequence::create({swing(10, -10), hop(0.4f, 5)}));
    leftLeg->runAction(kapur::Sequence::create({swing(-10, 10), hop(0.4f, 5)}));
    for (kapur::Sprite* n : notes) animasiMove(n);
}

void ScenePlay01MenulisAngkaHasil::dancePagar() {
    for (kapur::Node* node : patternNodes()) animasiJumpPindah(node);
    for (kapur::Node* limb : {rightHand, leftHand, rightEar, leftEar, rightLeg, leftLeg}) animasiJumpPindah(limb);
    // No tail here: the jump pattern of this dance lasts 4.8 s, exactly the length of the bare
    // swing.
    rightHand->runAction(swing(20, -20));
    leftHand->runAction(swing(-20, 20));
    rightEar->runAction(swing(-10, 10));
    leftEar->runAction(swing(10, -10));
    for (kapur::Sprite* n : notes) animasiJumpPindah(n);
}

// Puts everything back by absolute values, since a relative move cut in the middle leaves its node
// somewhere on the way.
void ScenePlay01MenulisAngkaHasil::restReset() {
    for (int i = 0; i < kNoteCount; ++i) {
        notes[i]->stopAllActions();
        notes[i]->setOpacity(0);
        notes[i]->setPosition(kNotes[i].home);
    }
    // The face is left out: Stop has already started its blink, and stopping its actions here
    // would end that. Its place is still reset through characterParts().
    const std::vector<kapur::Node*> moved{body, rightHand, leftHand, leftLeg, rightLeg, rightEar, leftEar, tie};
    for (kapur::Node* node : moved) {
        node->stopAllActions();
    }
    for (int d = 0; d <= 9; ++d) keys[d]->stopAllActions();

    const std::vector<kapur::Sprite*> parts = characterParts();
    for (int p = 0; p < kPartCount; ++p) {
        parts[p]->setPosition(kParts[p].rest);
        // A Stop during the entrance would otherwise leave the telephone half faded in.
        parts[p]->setOpacity(255);
    }
    tie->setPosition(kTieRest);
    tie->setOpacity(255);
    // A Stop during the entrance can catch the tie at a scale anywhere from 0.5 to 1.3.
    tie->setScale(1);
    for (int i = 0; i < kKeyCount; ++i) {
        keys[i]->setPosition(kKeys[i].rest);
        keys[i]->setOpacity(255);
    }
    for (kapur::Sprite* limb : {rightHand, leftHand, leftEar, rightEar, rightLeg, leftLeg}) limb->setRotation(0);
}

std::vector<kapur::Node*> ScenePlay01MenulisAngkaHasil::characterInDrawingOrder() const {
    return {rightLeg, leftLeg, rightHand, leftHand, rightEar, leftEar, body, face};
}

// Brings the confetti in front of the background for a tune. All nodes get the same z order, so
// the effect rests on the order of the calls: a node set later is drawn over those set before it.
// Changing the order of these lines changes the picture.
void ScenePlay01MenulisAngkaHasil::ZOrderAwal() {
    background->setZOrder(kCharacterZOrder);
    for (kapur::Sprite* piece : confetti) piece->setZOrder(kCharacterZOrder);
    for (kapur::Node* part : characterInDrawingOrder()) part->setZOrder(kCharacterZOrder);
    for (kapur::Sprite* n : notes) n->setZOrder(kCharacterZOrder);
    tie->setZOrder(kCharacterZOrder);
}

// The counterpart of ZOrderAwal: the confetti is set before the background and so is covered by it
// again, though its pieces go on falling.
void ScenePlay01MenulisAngkaHasil::ZOrder2Awal() {
    for (kapur::Sprite* piece : confetti) piece->setZOrder(kCharacterZOrder);
    background->setZOrder(kCharacterZOrder);
    for (kapur::Node* part : characterInDrawingOrder()) part->setZOrder(kCharacterZOrder);
    for (kapur::Sprite* n : notes) n->setZOrder(kCharacterZOrder);
    tie->setZOrder(kCharacterZOrder);
}

/*
 * Runs the word-writing scene from its entrance to the change to the next scene. init reads the
 * chosen category and item once and builds the nodes; playOpening brings them in, and afterOpening
 * hands the first letter to the tracing canvas. The canvas calls showBenar for a right letter,
 * which either sets up the next letter or ends the word through sApresiasi and selesai. frozen,
 * shared with the canvas, holds back input while a timed step runs, and letterNumber tells the
 * canvas which letter to trace. Leaving puts a destination in nextScene, plays the closing and
 * replaces the scene in afterClosing.
 */
#include "ScenePlayMenulis.h"

#include <algorithm>
#include <string>

#include "CustomVar.h"
#include "GlobalVar.h"
#include "SceneButtons.h"
#include "SceneMenu.h"
#include "SceneMoves.h"
#include "ScenePlay04PilihWarna.h"
#include "ScenePlay05PilihBuah.h"
#include "ScenePlay06PilihHewan.h"
#include "WritingSetups.h"
#include "kapur/actions.h"
#include "kapur/audio.h"
#include "kapur/director.h"
#include "kapur/menu.h"
#include "kapur/scene.h"
#include "kapur/sprite.h"

namespace {

constexpr int kPanelTag = 512;
constexpr int kToMenu = 0;
constexpr int kToChooser = 1;

// Resting places, design points.
const kapur::Vec2 kTopPanel{566, 697};
// The band's opening reaches about 320 points either side of its middle; the confetti starts inside.
constexpr float kCelebrationHalfWidth = 290;
const kapur::Vec2 kPicture{167, 697};
const kapur::Vec2 kClose{962, 707};
const kapur::Vec2 kHome{66, 707};
const kapur::Vec2 kObjects[ScenePlayMenulis::kObjectCount] = {{212, 384}, {512, 384}, {812, 384}};
const kapur::Vec2 kInsects[4] = {{195, 350}, {462, 550}, {431, 90}, {831, 209}};

// Everything but the buttons comes in from 712 points above its place and leaves 1000 above it.
constexpr float kEntranceRise = 712;
constexpr float kExitRise = 1000;
// Both buttons come and go diagonally: each place is 712 points up and 712 outwards from the
// resting place, as 962 + 712 = 1674 and 66 - 712 = -646.
const kapur::Vec2 kCloseAway{1674, 1419};
const kapur::Vec2 kHomeAway{-646, 1419};

constexpr float kTopPanelScale = 0.4f;
// Design points a letter of the word row is wide: the lowercase chooser's pictures at their
// chooser size. Their scale follows from the picture's width, which the art may change.
constexpr float kSmallLetterWidth = 90;
constexpr uint8_t kFaintLetter = 50;
constexpr float kColourObjectScale = 1;
constexpr float kSingleObjectScale = 0.8f;

kapur::Vec2 raised(kapur::Vec2 p, float by) { return {p.x, p.y + by}; }

const char* backgroundOf(int category) {
    switch (category) {
        case CustomVar::VAR_MENULIS_WARNA:
            return "gfx/Background.png";
        case CustomVar::VAR_MENULIS_BUAH:
            return "gfx/BackgroundBuah.png";
        case CustomVar::VAR_MENULIS_HEWAN:
            return "gfx/BackgroundHewan.png";
        default:
            return nullptr;
    }
}

// Every entrance and exit of the scene's nodes takes 0.9 s.
kapur::FiniteTimeAction* easedMove(kapur::Vec2 to) {
    return kapur::EaseBackOut::create(kapur::MoveTo::create(0.9f, to));
}

// Gives the canvas a pointer to the letter number, not a copy, so setUpLetter can change the
// letter without building a new canvas; the number must outlive the canvas.
TracingCanvasSetup wordSetup(int* letterNumber) {
    TracingCanvasSetup setup = canvasSetupFor(wordWriting());
    setup.characterNumber = letterNumber;
    return setup;
}

// Where the writing panel rests.
kapur::Vec2 panelRest() { return wordWriting().panelPosition; }

}  // namespace

ScenePlayMenulis* ScenePlayMenulis::create() { return kapur::createLayer<ScenePlayMenulis>(); }

kapur::Scene* ScenePlayMenulis::scene() { return kapur::createSceneWith<ScenePlayMenulis>(); }

ScenePlayMenulis::ScenePlayMenulis() : tracing(wordSetup(&letterNumber), frozen) {}

ScenePlayMenulis::~ScenePlayMenulis() = default;

// A category and item that name no word leave word null and wordLength_ 0: the scene still opens
// with its panels and buttons, but without letters or pictures of the item. playOpening comes last
// because it moves the nodes made here.
bool ScenePlayMenulis::init() {
    if (!kapur::Layer::init()) return false;
    GlobalVar::jniLogEvent("ScenePlayMenulis");
    frozen = false;
    nextScene = kToMenu;
    letterIndex_ = 0;
    wordFinished_ = false;
    tracing.setRightFeedback([this] { showBenar(); });

    category = CustomVar::kategoriSelected;
    word = findWord(category, CustomVar::itemSelected);
    if (word) GlobalVar::setUsedModule(category);
    if (word) tracing.teacher().setWord(category, CustomVar::itemSelected);

    background = kapur::Sprite::create();
    if (const char* image = backgroundOf(category)) background->initWithFile(image);
    background->setPosition(512, 384);
    topPanel = spriteAt("gfx/PanelWarna.png", kTopPanel);
    topPanel->setScale(kTopPanelScale);
    panel = spriteAt("gfx/PanelDrop.png", panelRest());
    panel->setScale(wordWriting().panelScale);
    panel->setRotation(wordWriting().panelRotation);
    panel->setTag(kPanelTag);
    // All three objects exist for each word, so the loops over them need no null check. Scale 0
    // marks an object as not grown, and touchObjects passes over it.
    for (int i = 0; i < kObjectCount; ++i) {
        objects[i] = kapur::Sprite::create();
        objects[i]->setPosition(kObjects[i]);
        objects[i]->setScale(0);
        addChild(objects[i], 1);
    }

    picture = kapur::Sprite::create();
    if (word) {
        picture->initWithFile(word->itemPicture);
        picture->setScale(word->itemScale);
        // A longer word is cut to the letters that fit; wordLength_ then bounds each loop over
        // wordLetters.
        wordLength_ = std::min(word->length(), WordEntry::kMaxLetters);  // the storage of the top row
        if (word->isColour()) {
            for (int i = 0; i < kObjectCount; ++i) {
                objects[i]->initWithFile(word->objects[i].picture);
                objectSounds[i] = word->objects[i].sound;
            }
        } else {
            // A fruit or animal fills only the middle place; the outer two keep scale 0, so a
            // touch does not reach their empty sound names.
            objects[kMiddleObject]->initWithFile(word->itemPicture);
            objectSounds[kMiddleObject] = word->itemSound;
        }
    }
    picture->setPosition(kPicture);
    dim = kapur::ColourLayer::create({0, 0, 0, 100});
    for (int i = 0; i < 4; ++i) {
        insects[i] = spriteAt("gfx/Serangga" + std::to_string(i + 1) + ".png", kInsects[i]);
    }

    addChild(kapur::ColourLayer::create({0, 0, 0, 255}), 0);
    addChild(background, 0);
    addChild(dim, 0);
    addChild(topPanel, 0);
    for (int i = 0; i < wordLength_; ++i) {
        wordLetters[i] = kapur::Sprite::create("gfx/HurufKecil" + std::to_string(word->letter(i)) + ".png");
        wordLetters[i]->setScale(scaleForWidth(wordLetters[i], kSmallLetterWidth));
        wordLetters[i]->setPosition(word->slots[i]);
        addChild(wordLetters[i], 0);
    }
    addChild(panel, 0);
    addChild(picture, 0);
    tracing.setWritingPanel(panel);
    tracing.addLetterNodes(this);
    for (kapur::Sprite* insect : insects) addChild(insect, 0);

    buttonClose = kapur::MenuItemImage::create("gfx/ButtonClose1.png", "gfx/ButtonClose2.png",
                                               [this](kapur::Ref* sender) { ButtonCloseCallback(sender); });
    buttonClose->setPosition(kClose);
    buttonHome = kapur::MenuItemImage::create("gfx/ButtonHome1.png", "gfx/ButtonHome2.png",
                                              [this](kapur::Ref* sender) { ButtonHomeCallback(sender); });
    buttonHome->setPosition(kHome);
    menu = addButtonMenu(this, {buttonClose, buttonHome});
    tracing.addFeedbackCharacters(this);
    tracing.addInk(this);

    setTouchEnabled(true);
    setKeypadEnabled(true);
    playOpening();
    return true;
}

// Replaces the resting places given in init with starting ones, then sends the moved nodes back to
// rest. frozen is set for the whole entrance, so the buttons can't break into it.
void ScenePlayMenulis::playOpening() {
    GlobalVar::playGameTheme();
    for (int i = 0; i < wordLength_; ++i) wordLetters[i]->setOpacity(0);
    frozen = true;

    panel->setPosition(raised(panelRest(), kEntranceRise));
    panel->runAction(easedMove(panelRest()));
    for (int i = 0; i < 4; ++i) {
        insects[i]->setPosition(raised(kInsects[i], kEntranceRise));
        insects[i]->runAction(easedMove(kInsects[i]));
    }
    for (kapur::Sprite* top : {topPanel, picture}) {
        const kapur::Vec2 rest = top == topPanel ? kTopPanel : kPicture;
        easeIn(top, raised(rest, kEntranceRise), rest, 0.1f);
    }
    slideIn(buttonClose, kCloseAway, kClose, 0.2f);
    slideIn(buttonHome, kHomeAway, kHome, 0.2f);

    // The spoken task starts at 1 s, and the remaining 4 - 1 = 3 s pass before afterOpening; the
    // two delays have to add up to kOpeningSeconds.
    runAction(kapur::Sequence::create({
        kapur::DelayTime::create(1),
        kapur::CallFunc::create([this] { vQuest(); }),
        kapur::DelayTime::create(kOpeningSeconds - 1),
        kapur::CallFunc::create([this] { afterOpening(); }),
    }));
}

void ScenePlayMenulis::afterOpening() {
    frozen = false;
    for (int i = 0; i < wordLength_; ++i) wordLetters[i]->runAction(kapur::FadeTo::create(0.5f, kFaintLetter));
    letterIndex_ = 0;
    // A word that could not be found leaves nothing to trace; Close and Home still work.
    if (wordLength_ > 0) setUpLetter();
}

// Needs letterIndex_ below wordLength_, which both callers check. The number has to be set before
// generateHuruf, since the canvas reads it through its pointer.
void ScenePlayMenulis::setUpLetter() {
    letterNumber = word->letter(letterIndex_);
    tracing.generateHuruf();
}

void ScenePlayMenulis::vQuest() { GlobalVar::playEffect("sfx/quest_menulis"); }

void ScenePlayMenulis::vQuest1() {
    if (word && word->isColour()) GlobalVar::playEffect(word->titleVoice);
}

// Runs when the canvas reports a right letter. letterIndex_ still points at that letter and moves
// on afterwards: in a word of three, the first two calls take the branch for the next letter, the
// third makes the index 3 and ends the word.
void ScenePlayMenulis::showBenar() {
    kapur::Sprite* lit = wordLetters[letterIndex_];
    // The fade to the faint opacity may still be running and would pull the letter down again.
    lit->stopAllActions();
    lit->setOpacity(255);
    lit->runAction(kapur::Blink::create(1, 2));
    frozen = true;
    tracing.sHuruf();
    ++letterIndex_;

    kapur::Sprite* star = tracing.rightCharacter();
    if (letterIndex_ < wordLength_) {
        // The steps take 0.5 + 0.5 + 0.25 + 0.5 = 1.75 s, the value of kNextLetterSeconds; change
        // them together.
        star->runAction(kapur::Sequence::create({
            kapur::FadeIn::create(0.5f),
            kapur::CallFunc::create([this] { tracing.sStar(); }),
            kapur::DelayTime::create(0.5f),
            kapur::FadeOut::create(0.25f),
            kapur::DelayTime::create(0.5f),
            kapur::CallFunc::create([this] { setUpLetter(); }),
        }));
        return;
    }
    // From here touchesBegan gives the canvas no new strokes, although selesai lifts the freeze.
    wordFinished_ = true;
    tracing.teacher().wordWritten();
    // The name and the pulse start after 0.5 + 0.5 + 0.25 = 1.25 s, when the last letter's 1 s
    // blink is over and can't mix with its hop; selesai follows at 2.25 s.
    star->runAction(kapur::Sequence::create({
        kapur::FadeIn::create(0.5f),
        kapur::CallFunc::create([this] { tracing.sStar(); }),
        kapur::DelayTime::create(0.5f),
        kapur::FadeOut::create(0.25f),
        kapur::CallFunc::create([this] { sApresiasi(); }),
        kapur::DelayTime::create(1),
        kapur::CallFunc::create([this] {
            vQuest1();
            selesai();
        }),
    }));
}

void ScenePlayMenulis::sApresiasi() {
    GlobalVar::playEffect(word->itemSound);

    // The scale is read, not assumed, because init sets it from the word entry; with 0.5 the peaks
    // are 0.75 and the picture ends at 0.5 again.
    const float s = picture->getScale();
    picture->runAction(kapur::Sequence::create({
        kapur::ScaleTo::create(0.1f, 1.5f * s),
        kapur::ScaleTo::create(0.2f, s),
        kapur::ScaleTo::create(0.1f, 1.5f * s),
        kapur::ScaleTo::create(0.2f, s),
    }));

    // The first letter hops at once, the others after it in a wave, higher.
    wordLetters[0]->runAction(kapur::JumpBy::create(0.5f, {0, 0}, 10, 1));
    for (int k = 2; k <= wordLength_; ++k) {
        // Spreads the starts over less than 0.75 s however long the word is: with four letters the
        // later ones hop at 0.1875, 0.375 and 0.5625 s.
        const float delay = 0.75f * float(k - 1) / float(wordLength_);
        wordLetters[k - 1]->runAction(
            kapur::Sequence::create({kapur::DelayTime::create(delay), kapur::JumpBy::create(0.5f, {0, 0}, 50, 1)}));
    }
    // Confetti from the band's opening, under the pictures that grow in and the buttons.
    celebration.burst(this, 0, kTopPanel.x - kCelebrationHalfWidth, kTopPanel.x + kCelebrationHalfWidth, kTopPanel.y);
}

// Lifts the freeze so that the objects and both buttons can be used; the top panel, picture and
// word stay until the closing. The objects' 0.9 s delay lets the writing panel leave before they
// grow.
void ScenePlayMenulis::selesai() {
    frozen = false;
    tracing.hideCharacter();

    easeOut(panel, raised(panelRest(), kExitRise));
    for (int i = 0; i < 4; ++i) easeOut(insects[i], raised(kInsects[i], kExitRise));

    const bool colour = word->isColour();
    for (int i = 0; i < kObjectCount; ++i) {
        if (!colour && i != kMiddleObject) continue;
        const float scale = colour ? kColourObjectScale : kSingleObjectScale;
        objects[i]->runAction(
            kapur::Sequence::create({kapur::DelayTime::create(0.9f), kapur::ScaleTo::create(1, scale)}));
    }
}

void ScenePlayMenulis::touchObjects(kapur::Vec2 location) {
    if (frozen) return;
    for (int i = 0; i < kObjectCount; ++i) {
        kapur::Sprite* object = objects[i];
        // A touch counts on an object that is still growing, since only scale 0 is passed over.
        // The return after the first hit keeps overlapping objects from answering together.
        if (object->getScale() == 0 || !object->boundingBox().contains(location)) continue;
        frozen = true;
        GlobalVar::playEffect(objectSounds[i]);
        object->runAction(kapur::Sequence::create({
            kapur::JumpBy::create(1, {0, 0}, 100, 2),
            kapur::CallFunc::create([this] { unfreeze(); }),
        }));
        return;
    }
}

void ScenePlayMenulis::touchesBegan(const std::vector<kapur::Touch*>& touches) {
    if (touches.empty()) return;
    const kapur::Vec2 location = touches.front()->location();
    // Once the word is written there is nothing left to trace: no ink on the departing panel.
    if (!wordFinished_) tracing.touchBegan(location);
    // While letters are being traced the objects still have scale 0, so this finds nothing.
    touchObjects(location);
}

void ScenePlayMenulis::touchesMoved(const std::vector<kapur::Touch*>& touches) { tracing.touchesMoved(touches); }

void ScenePlayMenulis::touchesEnded(const std::vector<kapur::Touch*>& touches) { tracing.touchesEnded(touches); }

void ScenePlayMenulis::touchesCancelled(const std::vector<kapur::Touch*>& touches) { tracing.touchesCancelled(touches); }

void ScenePlayMenulis::ButtonCloseCallback(kapur::Ref*) { leaveUnlessFrozen(*this, frozen, nextScene, kToChooser); }

void ScenePlayMenulis::ButtonHomeCallback(kapur::Ref*) { leaveUnlessFrozen(*this, frozen, nextScene, kToMenu); }

// May also run in the middle of a word, so it takes away whatever each stage can have left:
// feedback character, confetti, letters and grown objects.
void ScenePlayMenulis::playClosing() {
    tracing.hideCharacter();
    celebration.hide();
    for (int i = 0; i < wordLength_; ++i) {
        // Stopped before being hidden, so no fade, blink or hop goes on working on a hidden
        // letter.
        wordLetters[i]->stopAllActions();
        wordLetters[i]->setVisible(false);
    }
    frozen = true;

    slideOut(buttonHome, kHomeAway);
    slideOut(buttonClose, kCloseAway);
    easeOut(topPanel, raised(kTopPanel, kExitRise));
    easeOut(panel, raised(panelRest(), kExitRise));
    easeOut(picture, raised(kPicture, kExitRise));
    for (int i = 0; i < 4; ++i) easeOut(insects[i], raised(kInsects[i], kExitRise));
    for (kapur::Sprite* object : objects) {
        // Stopping a jump also drops its pending unfreeze call, so frozen stays set.
        object->stopAllActions();
        object->runAction(kapur::ScaleTo::create(0.2f, 0));
    }
    runAction(callAfter(0.9f, [this] { afterClosing(); }));
}

void ScenePlayMenulis::afterClosing() {
    stopAllActions();
    kapur::soundEngine().stopAllEffects();
    kapur::soundEngine().stopBackgroundMusic();
    kapur::Director& director = kapur::Director::get();
    switch (nextScene) {
        case kToMenu:
            director.replaceScene(SceneMenu::scene());
            break;
        case kToChooser:
            // Uses the category kept since init, so a later change of the global choice can't lead
            // to another chooser.
            switch (category) {
                case CustomVar::VAR_MENULIS_WARNA:
                    director.replaceScene(ScenePlay04PilihWarna::scene());
                    break;
                case CustomVar::VAR_MENULIS_BUAH:
                    director.replaceScene(ScenePlay05PilihBuah::scene());
                    break;
                case CustomVar::VAR_MENULIS_HEWAN:
                    director.replaceScene(ScenePlay06PilihHewan::scene());
                    break;
                default:
                    break;  // no chooser for this category: stay, frozen
            }
            break;
        default:
            break;  // not a value of this scene: stay, frozen
    }
}

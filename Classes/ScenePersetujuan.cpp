/*
 * Compares three entered values with three drawn at random and lets Open lead on when they match.
 * init draws question, builds the nodes and starts playOpening, which holds frozen until
 * afterOpening a second later. From then on choose and ButtonUndoCallback fill and clear answer
 * from the left, with answers as both the count and the next free index, and both end in cek,
 * which works out the button states afresh. Close and Open pass on a destination for nextScene;
 * playClosing moves the pieces out and afterClosing replaces the scene by that selector.
 */
#include "ScenePersetujuan.h"

#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "GlobalVar.h"
#include "SceneButtons.h"
#include "SceneMenu.h"
#include "SceneMoves.h"
#include "SceneSetting.h"
#include "kapur/actions.h"
#include "kapur/audio.h"
#include "kapur/director.h"
#include "kapur/menu.h"
#include "kapur/scene.h"
#include "kapur/sprite.h"

namespace {

const float kPopSeconds = 0.5f;

const kapur::Vec2 kPanelRest{512, 384};
const kapur::Vec2 kTitleRest{512, 668};
const kapur::Vec2 kGatePanelRest{512, 484};
const kapur::Vec2 kCloseRest{939, 694};
const kapur::Vec2 kCloseAway{1651, 1406};
const kapur::Vec2 kUndoRest{856, 502};
const kapur::Vec2 kOpenRest{512, 176};
// The picture that fills the big panel's lower third around Open (Zumira, the progress book, a
// meadow), in the panel's own space: at (512, 180) on the screen when the panel rests.
const kapur::Vec2 kLowerThirdOnPanel{392, 100};
const char* const kDecorationFile[4] = {"gfx/Serangga1.png", "gfx/Serangga2.png", "gfx/Serangga3.png",
                                        "gfx/Serangga4.png"};
const kapur::Vec2 kDecorationRest[4] = {{84, 504}, {511, 712}, {416, 86}, {936, 267}};
const kapur::Vec2 kDecorationAway[4] = {{84, 1504}, {511, 1712}, {416, 1086}, {936, 1267}};
const kapur::Vec2 kSlotRest[ScenePersetujuan::kPlaces] = {{300, 482}, {512, 482}, {724, 482}};
const kapur::Vec2 kClueRest[ScenePersetujuan::kPlaces] = {{280, 592}, {512, 592}, {744, 592}};
const float kChooseX[ScenePersetujuan::kChoices] = {190, 350, 512, 674, 836};
const float kChooseY = 310;
// 900 above kChooseY, the same lift that playClosing gives the slots and clues.
const float kChooseAwayY = 1210;
// Each place's clue pops up a little after the one before.
const float kClueDelay[ScenePersetujuan::kPlaces] = {1.2f, 1.4f, 1.6f};

const int kToMenu = 0;
const int kToSetting = 1;

// Fills a pattern that holds one %d: "gfx/Quest%d.png" with 3 gives "gfx/Quest3.png". A path of 64
// characters or more would be cut short to fit the buffer.
std::string valueImage(const char* pattern, int value) {
    char path[64];
    std::snprintf(path, sizeof path, pattern, value);
    return path;
}

// Grows `node` from nothing after `delay` seconds.
void popIn(kapur::Node* node, float delay) {
    // Set at once, so the node stays unseen through the delay; the growth ends at scale 1.
    node->setScale(0);
    node->runAction(afterDelay(delay, kapur::EaseBackOut::create(kapur::ScaleTo::create(kPopSeconds, 1))));
}

}  // namespace

ScenePersetujuan* ScenePersetujuan::create() { return kapur::createLayer<ScenePersetujuan>(); }

kapur::Scene* ScenePersetujuan::scene() { return kapur::createSceneWith<ScenePersetujuan>(); }

ScenePersetujuan::~ScenePersetujuan() = default;

bool ScenePersetujuan::init() {
    if (!kapur::Layer::init()) return false;
    GlobalVar::jniLogEvent("ScenePersetujuan");
    frozen = false;
    nextScene = kToMenu;
    answers = 0;
    lastChosen = -1;

    for (int place = 0; place < kPlaces; ++place) {
        // -1 equals no value from 1 to 5, so a place left empty keeps cek from finding a match.
        answer[place] = -1;
        question[place] = GlobalVar::getRandom(1, kChoices);
    }
    // The first two clues always differ; the third may repeat either.
    while (question[0] == question[1]) question[0] = GlobalVar::getRandom(1, kChoices);

    background = spriteAt("gfx/Background.png", {512, 384});
    dropPanel = spriteAt("gfx/PanelDrop.png", kPanelRest);
    dropPanel->addChild(spriteAt("gfx/HiasanPersetujuan.png", kLowerThirdOnPanel));
    title = spriteAt("gfx/TitleKhususOrangTua.png", kTitleRest);
    for (int i = 0; i < 4; ++i) decoration[i] = spriteAt(kDecorationFile[i], kDecorationRest[i]);
    gatePanel = spriteAt("gfx/PanelPersetujuan.png", kGatePanelRest);
    for (int place = 0; place < kPlaces; ++place) {
        answerSlot[place] = kapur::Sprite::create();
        answerSlot[place]->setPosition(kSlotRest[place]);
        clue[place] = spriteAt(valueImage("gfx/Quest%d.png", question[place]), kClueRest[place]);
        // playOpening only runs the growth on the clues, so the zero it starts from is set here.
        clue[place]->setScale(0);
    }

    addChild(kapur::ColourLayer::create({0, 0, 0, 255}));
    addChild(background);
    addChild(dropPanel);
    addChild(title);
    for (kapur::Sprite* insect : decoration) addChild(insect);
    addChild(gatePanel);
    for (int place = 0; place < kPlaces; ++place) {
        addChild(answerSlot[place]);
        addChild(clue[place]);
    }

    buttonClose = kapur::MenuItemImage::create("gfx/ButtonClose1.png", "gfx/ButtonClose2.png",
                                               [this](kapur::Ref* s) { ButtonCloseCallback(s); });
    buttonClose->setPosition(kCloseRest);
    buttonUndo = kapur::MenuItemImage::create("gfx/ButtonUndo1.png", "gfx/ButtonUndo2.png",
                                              [this](kapur::Ref* s) { ButtonUndoCallback(s); });
    buttonUndo->setPosition(kUndoRest);
    buttonUndo->setVisible(false);
    buttonOpen = kapur::MenuItemImage::create("gfx/ButtonBuka1.png", "gfx/ButtonBuka2.png", "gfx/ButtonBuka0.png",
                                              [this](kapur::Ref* s) { ButtonOpenCallback(s); });
    buttonOpen->setPosition(kOpenRest);
    buttonOpen->setEnabled(false);
    using Handler = void (ScenePersetujuan::*)(kapur::Ref*);
    const Handler chooseHandler[kChoices] = {
        &ScenePersetujuan::ButtonChooseACallback, &ScenePersetujuan::ButtonChooseBCallback,
        &ScenePersetujuan::ButtonChooseCCallback, &ScenePersetujuan::ButtonChooseDCallback,
        &ScenePersetujuan::ButtonChooseECallback,
    };
    for (int i = 0; i < kChoices; ++i) {
        const std::string name = std::string("gfx/ButtonChoose") + char('A' + i);
        // The lambda takes its own copy of the member pointer, since chooseHandler is gone once
        // init returns.
        const Handler handler = chooseHandler[i];
        buttonChoose[i] = kapur::MenuItemImage::create(name + "1.png", name + "2.png",
                                                       [this, handler](kapur::Ref* s) { (this->*handler)(s); });
        buttonChoose[i]->setPosition(kChooseX[i], kChooseY);
    }

    std::vector<kapur::MenuItem*> buttons{buttonClose, buttonUndo, buttonOpen};
    buttons.insert(buttons.end(), std::begin(buttonChoose), std::end(buttonChoose));
    menu = addButtonMenu(this, buttons);

    setTouchEnabled(true);
    setKeypadEnabled(true);
    playOpening();
    return true;
}

// Starts the moves together, with staggered delays. Input returns after 1.0 s, before everything
// has arrived: the last clue is full size at 1.6 + 0.5 = 2.1 s and Open at 2.5 s.
void ScenePersetujuan::playOpening() {
    GlobalVar::playMainTheme();
    frozen = true;
    easeIn(dropPanel, {512, 1096}, kPanelRest, 0);
    for (int i = 0; i < 4; ++i)
        easeIn(decoration[i], kDecorationRest[i] + kapur::Vec2{0, 712}, kDecorationRest[i], 0);
    for (int i = 0; i < kChoices; ++i) popIn(buttonChoose[i], 0.5f + 0.1f * float(i));
    easeIn(title, {512, 1280}, kTitleRest, 0.2f);
    for (int place = 0; place < kPlaces; ++place) {
        clue[place]->runAction(afterDelay(kClueDelay[place],
                                          kapur::EaseBackOut::create(kapur::ScaleTo::create(kPopSeconds, 1))));
    }
    slideIn(buttonClose, kCloseAway, kCloseRest, 0.2f);
    popIn(buttonOpen, 2.0f);
    popIn(gatePanel, 0.9f);
    popIn(buttonUndo, 0.9f);
    runAction(callAfter(1.0f, [this] { afterOpening(); }));
}

void ScenePersetujuan::afterOpening() { frozen = false; }

// The letters stand for 1 to 5 in order, the same numbers that question holds and that select the
// Quest and Text pictures.
void ScenePersetujuan::ButtonChooseACallback(kapur::Ref*) { choose(1); }
void ScenePersetujuan::ButtonChooseBCallback(kapur::Ref*) { choose(2); }
void ScenePersetujuan::ButtonChooseCCallback(kapur::Ref*) { choose(3); }
void ScenePersetujuan::ButtonChooseDCallback(kapur::Ref*) { choose(4); }
void ScenePersetujuan::ButtonChooseECallback(kapur::Ref*) { choose(5); }

void ScenePersetujuan::choose(int value) {
    if (frozen) return;
    // Disabled at three places, so this never runs with every place filled.
    if (answers >= kPlaces) return;
    GlobalVar::playEffect("sfx/touch");
    lastChosen = value;
    // With one place filled, a 4 goes into answer[1] and answers becomes 2.
    answer[answers] = value;
    answerSlot[answers]->setVisible(true);
    answerSlot[answers]->initWithFile(valueImage("gfx/Text%d.png", value));
    ++answers;
    cek();
}

void ScenePersetujuan::ButtonUndoCallback(kapur::Ref*) {
    if (frozen) return;
    if (answers <= 0) return;  // hidden at zero
    GlobalVar::playEffect("sfx/touch");
    // Stepping back first turns the next free index into the last filled one: 3 becomes 2, and
    // place 2 is cleared.
    --answers;
    answerSlot[answers]->setVisible(false);
    answer[answers] = -1;
    if (answers == 0) buttonUndo->setVisible(false);
    cek();
}

// Has to run after a change to answer or answers, since it is the one place that enables Open.
void ScenePersetujuan::cek() {
    if (answers == 0) {
        buttonUndo->setVisible(false);
    } else {
        buttonUndo->setVisible(true);
        // Off at three places, on again at two. The zero case can skip this, because Undo takes
        // one answer at a time and the buttons are already on by then.
        for (kapur::MenuItemImage* button : buttonChoose) button->setEnabled(answers < kPlaces);
    }
    bool match = true;
    // Clues 2, 5, 1 with answers 2, 5, -1 fail at the last place; entering 1 makes match true. An
    // Undo after that turns Open off again.
    for (int place = 0; place < kPlaces; ++place) match = match && answer[place] == question[place];
    buttonOpen->setEnabled(match);
}

// Does not compare the answers itself: it counts on cek to leave Open enabled only for a match.
void ScenePersetujuan::ButtonOpenCallback(kapur::Ref*) { leaveUnlessFrozen(*this, frozen, nextScene, kToSetting); }

void ScenePersetujuan::ButtonCloseCallback(kapur::Ref*) { leaveUnlessFrozen(*this, frozen, nextScene, kToMenu); }

// Freezes input before the moves start. easeOut cuts off what is left of the opening, so a clue
// that has not popped up yet leaves at scale 0.
void ScenePersetujuan::playClosing() {
    frozen = true;
    slideOut(buttonClose, kCloseAway);
    easeOut(dropPanel, {512, 1384});
    easeOut(title, {512, 1568});
    for (int i = 0; i < 4; ++i) easeOut(decoration[i], kDecorationAway[i]);
    easeOut(buttonUndo, {806, 1402});
    easeOut(buttonOpen, {512, 1076});
    for (int i = 0; i < kChoices; ++i) easeOut(buttonChoose[i], {kChooseX[i], kChooseAwayY});
    for (int place = 0; place < kPlaces; ++place) {
        easeOut(answerSlot[place], kSlotRest[place] + kapur::Vec2{0, 900});
        easeOut(clue[place], kClueRest[place] + kapur::Vec2{0, 900});
    }
    easeOut(gatePanel, {512, 1384});
    // Run on the scene rather than on a piece, so the stops in easeOut and slideOut cannot cancel
    // it; it is timed to the end of the 0.9 s moves.
    runAction(callAfter(kSceneMoveSeconds, [this] { afterClosing(); }));
}

// Cancels what still runs on the scene and cuts off the effects before the next scene is built,
// then goes where nextScene says.
void ScenePersetujuan::afterClosing() {
    stopAllActions();
    kapur::soundEngine().stopAllEffects();
    switch (nextScene) {
        case kToMenu:
            kapur::Director::get().replaceScene(SceneMenu::scene());
            break;
        case kToSetting:
            kapur::Director::get().replaceScene(SceneSetting::scene());
            break;
        default:
            break;  // not a value of this scene: stay, frozen
    }
}

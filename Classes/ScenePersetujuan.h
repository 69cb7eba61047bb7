// The parents' gate between the main menu and the settings: three written clues drawn at
// random, five buttons A-E entering the values 1-5, three answer places, Undo, and Open, which
// is usable only while the three entered values match the clues in order. Close goes back to
// the menu. A wrong entry costs nothing; attempts are unlimited. Back does nothing here.
#pragma once
#include "kapur/layer.h"

namespace kapur {
class Menu;
class MenuItemImage;
class Ref;
class Scene;
class Sprite;
}  // namespace kapur

class ScenePersetujuan : public kapur::Layer {
public:
    static constexpr int kPlaces = 3;
    static constexpr int kChoices = 5;  // values 1..5, entered by A..E

    static ScenePersetujuan* create();
    static kapur::Scene* scene();

    ~ScenePersetujuan() override;
    bool init() override;
    void keyBackClicked() override {}

    virtual void ButtonCloseCallback(kapur::Ref* sender);
    virtual void ButtonUndoCallback(kapur::Ref* sender);
    virtual void ButtonOpenCallback(kapur::Ref* sender);
    virtual void ButtonChooseACallback(kapur::Ref* sender);
    virtual void ButtonChooseBCallback(kapur::Ref* sender);
    virtual void ButtonChooseCCallback(kapur::Ref* sender);
    virtual void ButtonChooseDCallback(kapur::Ref* sender);
    virtual void ButtonChooseECallback(kapur::Ref* sender);

    // Brings Undo, the Choose buttons and Open in line with the answers entered so far.
    void cek();

    void playOpening();
    void afterOpening();
    void playClosing();
    void afterClosing();

    bool isFrozen() const { return frozen; }
    int nextSceneSelector() const { return nextScene; }
    // place 0..2: the value asked for there (1..5) and the value entered (-1 when empty).
    int questionAt(int place) const { return question[place]; }
    int answerAt(int place) const { return answer[place]; }
    int answerCount() const { return answers; }
    int lastValue() const { return lastChosen; }
    kapur::Sprite* clueSprite(int place) const { return clue[place]; }
    kapur::Sprite* answerSprite(int place) const { return answerSlot[place]; }
    kapur::MenuItemImage* chooseButton(int value) const { return buttonChoose[value - 1]; }
    kapur::MenuItemImage* undoButton() const { return buttonUndo; }
    kapur::MenuItemImage* openButton() const { return buttonOpen; }
    kapur::MenuItemImage* closeButton() const { return buttonClose; }

private:
    // A Choose button pressed: enters `value` in the next free place.
    void choose(int value);

    kapur::Menu* menu = nullptr;
    kapur::Sprite* background = nullptr;
    kapur::Sprite* dropPanel = nullptr;
    kapur::Sprite* title = nullptr;
    kapur::Sprite* decoration[4] = {};
    kapur::Sprite* gatePanel = nullptr;
    kapur::Sprite* answerSlot[kPlaces] = {};
    kapur::Sprite* clue[kPlaces] = {};
    kapur::MenuItemImage* buttonClose = nullptr;
    kapur::MenuItemImage* buttonUndo = nullptr;
    kapur::MenuItemImage* buttonOpen = nullptr;
    kapur::MenuItemImage* buttonChoose[kChoices] = {};
    bool frozen = false;
    int nextScene = 0;  // 0 main menu, 1 settings
    int question[kPlaces] = {};
    int answer[kPlaces] = {};  // -1 marks an empty place
    int answers = 0;           // 0..3 places filled
    int lastChosen = -1;
};

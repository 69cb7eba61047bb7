// The uppercase letter chooser: the whole alphabet on the writing panel; the letter the child
// touches flies spinning to the middle and the uppercase writing scene opens at it
// (CustomVar::abjad). Close goes back to the main menu. The lowercase twin,
// ScenePlay03DialogPilihHuruf, is this scene with its own layout.
#pragma once
#include <vector>

#include "kapur/layer.h"
#include "kapur/types.h"

namespace kapur {
class Menu;
class MenuItemImage;
class Ref;
class Scene;
class Sprite;
class Touch;
}  // namespace kapur

// What tells the two twin choosers apart.
struct LetterChooserLayout {
    const char* eventName;    // the analytics event of the build
    const char* letterImage;  // printf pattern with the letter number 1-26
    const char* titleSound;   // played at the opening
    float rowY[4];            // rows of 7, 7, 7 and 5 letters
    float columnX[7];         // the three full rows
    float lastRowX[5];        // the short last row
    kapur::Vec2 closePosition;
    kapur::Vec2 closeAway;  // where Close comes from and goes back to
    // The uppercase chooser freezes when a letter is chosen; the lowercase one stays open
    // during the flight, so a later letter or Close still wins.
    bool freezeOnChoice;
};

class ScenePlay02DialogPilihHuruf : public kapur::Layer {
public:
    static constexpr int kLetterCount = 26;

    static ScenePlay02DialogPilihHuruf* create();
    static kapur::Scene* scene();

    ScenePlay02DialogPilihHuruf();
    ~ScenePlay02DialogPilihHuruf() override;
    bool init() override;

    void touchesBegan(const std::vector<kapur::Touch*>& touches) override;
    // The Back key does nothing here.
    void keyBackClicked() override {}

    virtual void ButtonCloseCallback(kapur::Ref* sender);

    void playOpening();
    void afterOpening();
    void playClosing();
    void afterClosing();
    void unfreeze() { frozen = false; }

    static const LetterChooserLayout& uppercaseLayout();
    // Where letter `number` (1-26) rests.
    static kapur::Vec2 letterPosition(const LetterChooserLayout& layout, int number);

    bool isFrozen() const { return frozen; }
    int nextSceneSelector() const { return nextScene; }
    kapur::Sprite* letter(int number) const { return letters[number - 1]; }  // 1-26

protected:
    explicit ScenePlay02DialogPilihHuruf(const LetterChooserLayout& layout);
    // Selector 1: the writing scene of this chooser's letters.
    virtual void openWritingScene();

private:
    void choose(int number);

    const LetterChooserLayout& layout;
    kapur::Menu* menu = nullptr;
    kapur::Sprite* background = nullptr;
    kapur::Sprite* panel = nullptr;
    kapur::Sprite* letters[kLetterCount] = {};  // in letter order: the touch test and the flights
    kapur::Sprite* insects[4] = {};
    kapur::MenuItemImage* buttonClose = nullptr;
    bool frozen = false;
    int nextScene = 0;  // 0 main menu, 1 letter writing
};

// What uppercase and lowercase letter writing have in common: one letter at a time on the
// writing panel, traced on the tracing canvas; a right letter is followed by the next (26 by 1),
// a wrong one comes back. Next and Previous step through the alphabet, the chooser button goes
// back to the scene's letter chooser and Home to the main menu. The letter to start with is
// CustomVar::abjad (1-26), which the chooser has set.
//
// A scene of its own derives from it and gives its letters (the canvas set-up), its button
// places, its chooser button with its named handler, and, if it has one, its closing animation.
#pragma once
#include <vector>

#include "TracingCanvas.h"
#include "kapur/layer.h"
#include "kapur/types.h"

namespace kapur {
class FiniteTimeAction;
class Menu;
class MenuItemImage;
class Ref;
class Scene;
class Sprite;
class Touch;
}  // namespace kapur

// Where a button rests and where it comes from at the opening (712 points off the screen's
// edge), design points.
struct ButtonPlace {
    kapur::Vec2 at;
    kapur::Vec2 away;
};

struct WritingSetup;

// What differs between the letter writing scenes.
struct LetterWritingSetup {
    const WritingSetup* writing = nullptr;  // the letters: table, files, letter and panel places
    // Logs "Kena Rect: stroke,checkpoint" when the first sample of a touch passes a checkpoint.
    bool logCheckpointOnTouchBegin = false;
    const char* eventName = "";  // logged through the host at each build
    int usedModule = 0;          // CustomVar::VAR_MENULIS_HURUF_*, counted once per build
    ButtonPlace home;
    ButtonPlace chooser;
    ButtonPlace next;
    ButtonPlace previous;
    kapur::Scene* (*chooserScene)() = nullptr;  // where the chooser button leads
};

class LetterWritingScene : public kapur::Layer {
public:
    ~LetterWritingScene() override;
    bool init() override;

    void touchesBegan(const std::vector<kapur::Touch*>& touches) override;
    void touchesMoved(const std::vector<kapur::Touch*>& touches) override;
    void touchesEnded(const std::vector<kapur::Touch*>& touches) override;
    void touchesCancelled(const std::vector<kapur::Touch*>& touches) override;
    // The Back key does nothing here.
    void keyBackClicked() override {}

    virtual void ButtonHomeCallback(kapur::Ref* sender);
    virtual void ButtonNextCallback(kapur::Ref* sender);
    virtual void ButtonPreviousCallback(kapur::Ref* sender);

    void playOpening();
    void afterOpening();
    // Freezes, hides the letter, then plays the scene's leaving, which ends in afterClosing.
    void playClosing();
    void afterClosing();
    void unfreeze() { frozen = false; }

    // The letter after `number` and before it, 1-26 with wrap-around.
    static int nextLetter(int number) { return number >= 26 ? 1 : number + 1; }
    static int previousLetter(int number) { return number <= 1 ? 26 : number - 1; }

    // Centre of the screen: where the background rests.
    static kapur::Vec2 centre() { return {512, 384}; }
    // Where insect `index` (0-3) rests.
    static kapur::Vec2 insectPosition(int index);

    bool isFrozen() const { return frozen; }
    int nextSceneSelector() const { return nextScene; }
    const TracingCanvas& canvas() const { return tracing; }
    kapur::Sprite* writingPanel() const { return panel; }
    kapur::Sprite* insect(int index) const { return insects[index]; }  // 0-3
    kapur::MenuItemImage* homeButton() const { return buttonHome; }
    kapur::MenuItemImage* chooserButton() const { return buttonChooser; }
    kapur::MenuItemImage* nextButton() const { return buttonNext; }
    kapur::MenuItemImage* previousButton() const { return buttonPrevious; }

protected:
    explicit LetterWritingScene(const LetterWritingSetup& setup);

    // The scene's chooser button: its own images, calling its own named handler. Placed and
    // scaled by the build.
    virtual kapur::MenuItemImage* createChooserButton() = 0;
    // What the chooser button's handler does: unless frozen, "sfx/touch" and leave for the chooser.
    void leaveForChooser();
    // How the scene leaves once its letter is hidden; it must end in afterClosing. By default
    // at once, with no animation.
    virtual void playLeaving() { afterClosing(); }

    const LetterWritingSetup& setup() const { return setup_; }
    // Where the writing panel rests.
    kapur::Vec2 panelRest() const;
    // A linear move over the 0.9 s that every entrance and exit takes.
    static kapur::FiniteTimeAction* move(kapur::Vec2 to);
    // `action` after the 0.1 s by which the buttons come in and the panel leaves late.
    static kapur::FiniteTimeAction* afterDelay(kapur::FiniteTimeAction* action);

private:
    LetterWritingSetup setup_;
    kapur::Menu* menu = nullptr;
    kapur::Sprite* background = nullptr;
    kapur::Sprite* panel = nullptr;
    kapur::Sprite* insects[4] = {};
    kapur::MenuItemImage* buttonHome = nullptr;
    kapur::MenuItemImage* buttonChooser = nullptr;
    kapur::MenuItemImage* buttonNext = nullptr;
    kapur::MenuItemImage* buttonPrevious = nullptr;
    bool frozen = false;
    int nextScene = 0;  // 0 main menu, 1 the scene's letter chooser
    TracingCanvas tracing;  // shares `frozen`, so it is declared after it
};

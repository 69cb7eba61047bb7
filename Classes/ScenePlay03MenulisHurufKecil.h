// Lowercase letter writing (module 3): one small letter at a time on the writing panel, traced
// on the tracing canvas; a right letter is followed by the next (z by a), a wrong one comes
// back. Next and Previous step through the alphabet, the chooser button goes back to the
// lowercase chooser and Home to the main menu; both leave through a 1 s closing animation.
// The letter to start with is CustomVar::abjad (1 = a ... 26 = z), which the chooser has set.
#pragma once
#include <vector>

#include "TracingCanvas.h"
#include "kapur/layer.h"

namespace kapur {
class Menu;
class MenuItemImage;
class Ref;
class Scene;
class Sprite;
class Touch;
}  // namespace kapur

class ScenePlay03MenulisHurufKecil : public kapur::Layer {
public:
    static ScenePlay03MenulisHurufKecil* create();
    static kapur::Scene* scene();

    ScenePlay03MenulisHurufKecil();
    ~ScenePlay03MenulisHurufKecil() override;
    bool init() override;

    void touchesBegan(const std::vector<kapur::Touch*>& touches) override;
    void touchesMoved(const std::vector<kapur::Touch*>& touches) override;
    void touchesEnded(const std::vector<kapur::Touch*>& touches) override;
    void touchesCancelled(const std::vector<kapur::Touch*>& touches) override;
    // The Back key does nothing here.
    void keyBackClicked() override {}

    virtual void ButtonHomeCallback(kapur::Ref* sender);
    virtual void ButtonHurufKecilCallback(kapur::Ref* sender);
    virtual void ButtonNextCallback(kapur::Ref* sender);
    virtual void ButtonPreviousCallback(kapur::Ref* sender);

    void playOpening();
    void afterOpening();
    void playClosing();
    void afterClosing();
    void unfreeze() { frozen = false; }

    // The letter after `number` and before it, 1-26 with wrap-around.
    static int nextLetter(int number) { return number >= 26 ? 1 : number + 1; }
    static int previousLetter(int number) { return number <= 1 ? 26 : number - 1; }

    bool isFrozen() const { return frozen; }
    int nextSceneSelector() const { return nextScene; }
    const TracingCanvas& canvas() const { return tracing; }
    kapur::Sprite* writingPanel() const { return panel; }
    kapur::Sprite* insect(int index) const { return insects[index]; }  // 0-3
    kapur::MenuItemImage* homeButton() const { return buttonHome; }
    kapur::MenuItemImage* chooserButton() const { return buttonHurufKecil; }
    kapur::MenuItemImage* nextButton() const { return buttonNext; }
    kapur::MenuItemImage* previousButton() const { return buttonPrevious; }

private:
    kapur::Menu* menu = nullptr;
    kapur::Sprite* background = nullptr;
    kapur::Sprite* panel = nullptr;
    kapur::Sprite* insects[4] = {};
    kapur::MenuItemImage* buttonHome = nullptr;
    kapur::MenuItemImage* buttonHurufKecil = nullptr;
    kapur::MenuItemImage* buttonNext = nullptr;
    kapur::MenuItemImage* buttonPrevious = nullptr;
    bool frozen = false;
    int nextScene = 0;  // 0 main menu, 1 the lowercase chooser
    TracingCanvas tracing;  // shares `frozen`, so it is declared after it
};

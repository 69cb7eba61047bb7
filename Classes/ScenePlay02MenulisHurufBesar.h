// Uppercase letter writing (module 2): one capital letter at a time on the writing panel,
// traced on the tracing canvas; a right letter is followed by the next (Z by A), a wrong one
// comes back. Next and Previous step through the alphabet, the chooser button goes back to the
// uppercase chooser and Home to the main menu. The letter to start with is CustomVar::abjad,
// which the chooser has set.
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

class ScenePlay02MenulisHurufBesar : public kapur::Layer {
public:
    static ScenePlay02MenulisHurufBesar* create();
    static kapur::Scene* scene();

    ScenePlay02MenulisHurufBesar();
    ~ScenePlay02MenulisHurufBesar() override;
    bool init() override;

    void touchesBegan(const std::vector<kapur::Touch*>& touches) override;
    void touchesMoved(const std::vector<kapur::Touch*>& touches) override;
    void touchesEnded(const std::vector<kapur::Touch*>& touches) override;
    void touchesCancelled(const std::vector<kapur::Touch*>& touches) override;
    // The Back key does nothing here.
    void keyBackClicked() override {}

    virtual void ButtonHomeCallback(kapur::Ref* sender);
    virtual void ButtonHurufBesarCallback(kapur::Ref* sender);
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

private:
    kapur::Menu* menu = nullptr;
    kapur::Sprite* background = nullptr;
    kapur::Sprite* panel = nullptr;
    kapur::Sprite* insects[4] = {};
    kapur::MenuItemImage* buttonHome = nullptr;
    kapur::MenuItemImage* buttonHurufBesar = nullptr;
    kapur::MenuItemImage* buttonNext = nullptr;
    kapur::MenuItemImage* buttonPrevious = nullptr;
    bool frozen = false;
    int nextScene = 0;  // 0 main menu, 1 the uppercase chooser
    TracingCanvas tracing;  // shares `frozen`, so it is declared after it
};

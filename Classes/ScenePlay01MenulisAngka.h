// Digit writing (module 1): the digits 0 to 9 in order on the writing panel, turned upright at
// the right of the screen, traced on the tracing canvas. At the left stands the telephone of
// the keypad play; every digit traced right lights its key and makes the telephone dip. A wrong
// digit comes back; after a right 9 the keypad play opens. Home goes to the main menu.
// Every visit starts at 0, whatever CustomVar::abjad held.
#pragma once
#include <vector>

#include "TracingCanvas.h"
#include "kapur/layer.h"
#include "kapur/types.h"

namespace kapur {
class Menu;
class MenuItemImage;
class MenuItemToggle;
class Node;
class Ref;
class Scene;
class Sprite;
class Touch;
}  // namespace kapur

class ScenePlay01MenulisAngka : public kapur::Layer {
public:
    static ScenePlay01MenulisAngka* create();
    static kapur::Scene* scene();

    ScenePlay01MenulisAngka();
    ~ScenePlay01MenulisAngka() override;
    bool init() override;

    void touchesBegan(const std::vector<kapur::Touch*>& touches) override;
    void touchesMoved(const std::vector<kapur::Touch*>& touches) override;
    void touchesEnded(const std::vector<kapur::Touch*>& touches) override;
    void touchesCancelled(const std::vector<kapur::Touch*>& touches) override;
    // The Back key never leaves this scene.
    void keyBackClicked() override {}

    // The digit lights are disabled all visit long, so these never run.
    virtual void Button0Callback(kapur::Ref*) {}
    virtual void Button1Callback(kapur::Ref*) {}
    virtual void Button2Callback(kapur::Ref*) {}
    virtual void Button3Callback(kapur::Ref*) {}
    virtual void Button4Callback(kapur::Ref*) {}
    virtual void Button5Callback(kapur::Ref*) {}
    virtual void Button6Callback(kapur::Ref*) {}
    virtual void Button7Callback(kapur::Ref*) {}
    virtual void Button8Callback(kapur::Ref*) {}
    virtual void Button9Callback(kapur::Ref*) {}
    // Star, Down, # and Up flip their picture on every press and click when not frozen.
    virtual void ButtonBintangCallback(kapur::Ref* sender);
    virtual void ButtonDownCallback(kapur::Ref* sender);
    virtual void ButtonHomeCallback(kapur::Ref* sender);
    virtual void ButtonPagarCallback(kapur::Ref* sender);
    virtual void ButtonUpCallback(kapur::Ref* sender);

    void playOpening();
    void afterOpening();
    void playClosing();
    void afterClosing();
    void vQuest();

    // Right verdict: the telephone dips, the digit's key lights up, then the next digit after
    // 1.75 s, or after the 9 the star, a praise clip and the keypad play.
    void showBenar();

    // --- for the tests ------------------------------------------------------------------------
    bool isFrozen() const { return frozen; }
    int nextSceneSelector() const { return nextScene; }
    const TracingCanvas& canvas() const { return tracing; }
    kapur::Sprite* writingPanel() const { return panel; }
    kapur::MenuItemToggle* digitLight(int digit) const { return lights[digit]; }
    kapur::MenuItemToggle* keyBintang() const { return buttonBintang; }
    kapur::MenuItemToggle* keyDown() const { return buttonDown; }
    kapur::MenuItemToggle* keyPagar() const { return buttonPagar; }
    kapur::MenuItemToggle* keyUp() const { return buttonUp; }
    kapur::MenuItemImage* homeButton() const { return buttonHome; }
    kapur::Sprite* bodySprite() const { return body; }

private:
    // A node that slides in at the opening and out at the closing.
    struct Entrance {
        kapur::Node* node;
        kapur::Vec2 rest;
        kapur::Vec2 start;
        kapur::Vec2 exit;
    };
    void clickKey();
    // The telephone's parts that dip with a right digit: body, tie, face, keys, ears, hands.
    std::vector<kapur::Node*> dippingParts() const;

    kapur::Menu* menu = nullptr;
    kapur::Sprite* background = nullptr;
    kapur::Sprite* panel = nullptr;
    kapur::Sprite* rightEar = nullptr;
    kapur::Sprite* leftEar = nullptr;
    kapur::Sprite* leftLeg = nullptr;
    kapur::Sprite* rightLeg = nullptr;
    kapur::Sprite* rightHand = nullptr;
    kapur::Sprite* leftHand = nullptr;
    kapur::Sprite* body = nullptr;
    kapur::Sprite* tie = nullptr;
    kapur::Sprite* face = nullptr;
    kapur::Sprite* insects[4] = {};
    kapur::MenuItemToggle* lights[10] = {};
    kapur::MenuItemToggle* buttonBintang = nullptr;
    kapur::MenuItemToggle* buttonDown = nullptr;
    kapur::MenuItemToggle* buttonPagar = nullptr;
    kapur::MenuItemToggle* buttonUp = nullptr;
    kapur::MenuItemImage* buttonHome = nullptr;
    bool frozen = false;
    int nextScene = 0;  // 0 main menu, 1 keypad play
    TracingCanvas tracing;  // shares `frozen`, so it is declared after it
    std::vector<Entrance> entrances;
};

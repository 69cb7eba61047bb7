// The loading screen: the game's title over the menu background and a loading bar that fills
// in one second, then the main menu. Nothing is loaded: the bar is a timed display. Touch and
// the Back key are enabled but do nothing.
#pragma once
#include "kapur/layer.h"

namespace kapur {
class Menu;
class ProgressBar;
class Scene;
class Sprite;
}  // namespace kapur

class SceneLoading : public kapur::Layer {
public:
    static SceneLoading* create();
    static kapur::Scene* scene();

    ~SceneLoading() override;
    bool init() override;

    // Freezes input and fills the bar from 0 % to 100 % in 1 s, then afterClosing.
    void playOpening();
    // Opens the main menu (nextScene 0, the only value).
    void afterClosing();

    bool isFrozen() const { return frozen; }
    kapur::ProgressBar* bar() const { return loadingBar; }

private:
    kapur::Menu* menu = nullptr;  // empty: the screen has no buttons
    kapur::Sprite* background = nullptr;
    kapur::Sprite* foreground = nullptr;
    kapur::Sprite* logo = nullptr;
    kapur::Sprite* loadingPanel = nullptr;
    kapur::ProgressBar* loadingBar = nullptr;
    kapur::Sprite* loadingText = nullptr;
    kapur::Sprite* title = nullptr;
    bool frozen = false;
    int nextScene = 0;  // 0 main menu
};

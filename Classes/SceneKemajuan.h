// The parents' progress page, reached from the settings screen (behind the gate): every digit,
// uppercase and lowercase letter and every word of the three word activities with its stars
// (ProgressRecord::stars) and a mark on those that were often wrong, and a bar for the
// characters written on each of the last seven days. It reads only the store, builds all of it
// in one frame and shows it at once; Back (button or key) returns to the settings screen.
#pragma once
#include <string>
#include <vector>

#include "kapur/layer.h"
#include "kapur/types.h"

namespace kapur {
class Label;
class Menu;
class MenuItemImage;
class Ref;
class Scene;
class Sprite;
}  // namespace kapur

class SceneKemajuan : public kapur::Layer {
public:
    // One character or word on the page.
    struct Cell {
        std::string item;    // ProgressRecord's item name ("U1", "W4-2")
        std::string text;    // what the page writes ("A", "red")
        kapur::Vec2 at;      // the text's centre
        int stars = 0;       // 0-3
        bool oftenWrong = false;
        kapur::Sprite* starStrip = nullptr;  // "gfx/Bintang<stars>.png", under the text
        kapur::Sprite* mark = nullptr;       // "gfx/TandaSering.png", or null
    };

    static SceneKemajuan* create();
    static kapur::Scene* scene();

    ~SceneKemajuan() override;
    bool init() override;
    void keyBackClicked() override;

    virtual void ButtonBackCallback(kapur::Ref* sender);

    void playOpening();
    void afterOpening();
    void playClosing();
    void afterClosing();

    bool isFrozen() const { return frozen; }
    const std::vector<Cell>& cells() const { return cells_; }
    // The seven days' bars, today last: their counts and their sprites (scaled upwards).
    const std::vector<int>& dayCounts() const { return dayCounts_; }
    kapur::Sprite* dayBar(int index) const { return dayBars_[size_t(index)]; }
    kapur::MenuItemImage* backButton() const { return buttonBack; }

private:
    void addCells();
    void addDays();

    kapur::Menu* menu = nullptr;
    kapur::Sprite* background = nullptr;
    kapur::Sprite* panel = nullptr;
    kapur::Sprite* title = nullptr;
    kapur::MenuItemImage* buttonBack = nullptr;
    bool frozen = false;
    int nextScene = 0;  // 0 the settings screen
    std::vector<Cell> cells_;
    std::vector<int> dayCounts_;
    std::vector<kapur::Sprite*> dayBars_;
};

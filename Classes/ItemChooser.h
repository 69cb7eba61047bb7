// What the three item choosers (colours, fruits, animals) share: a background with items on it
// and a Home button; the title voice as the items come in, the question a moment later; the
// first item in item order whose current bounding box holds a touch is chosen and word writing
// opens for it; Home goes back to the main menu. The choosers supply their items, their
// entrance and their idle animations.
//
// Input is frozen for the first second (the entrance) and from the choice on.
#pragma once
#include <vector>

#include "kapur/layer.h"
#include "kapur/types.h"

namespace kapur {
class Menu;
class MenuItemImage;
class Node;
class Ref;
class Sprite;
class Touch;
}  // namespace kapur

// The values that tell the choosers apart.
struct ItemChooserSetup {
    const char* eventName = "";    // analytics event, the scene's class name
    int module = 0;                // CustomVar::kategoriSelected when leaving for word writing
    const char* background = "";   // image at the centre of the screen
    const char* titleVoice = "";   // played as the scene opens
    const char* questionVoice = "";
    float questionDelay = 0;       // seconds after the opening's end (which is 1 s after the build)
    kapur::Vec2 homeStart;         // where Home flies in from ...
    kapur::Vec2 homeRest;          // ... to, after 0.1 s
    float homeMoveSeconds = 0.9f;
};

class ItemChooser : public kapur::Layer {
public:
    static constexpr float kOpeningSeconds = 1;  // input is frozen this long after the build

    ~ItemChooser() override;
    bool init() override;

    void touchesBegan(const std::vector<kapur::Touch*>& touches) override;
    // The Back key does nothing in the choosers.
    void keyBackClicked() override {}

    virtual void ButtonHomeCallback(kapur::Ref* sender);

    void playOpening();
    void afterOpening();
    void vQuest();
    void playClosing();
    void afterClosing();

    // The item (1-based) a touch at `location` (design points) chooses: the first in item order
    // whose current bounding box holds it; 0 for none.
    int itemAt(kapur::Vec2 location) const;
    // The touchable node of item `number` (1-based), null outside 1..itemCount().
    virtual kapur::Node* item(int number) const = 0;
    virtual int itemCount() const = 0;

    bool isFrozen() const { return frozen; }
    int nextSceneSelector() const { return nextScene; }
    const ItemChooserSetup& setup() const { return setup_; }

protected:
    explicit ItemChooser(const ItemChooserSetup& setup);

    // Creates the chooser's nodes at their resting places and adds them after the background.
    virtual void addItems() = 0;
    // Puts the items at their start and runs their entrance (all of it within the first second).
    virtual void runEntrance() = 0;
    // Loops that run from the end of the opening until the scene closes.
    virtual void startIdleAnimations() {}

private:
    ItemChooserSetup setup_;
    kapur::Menu* menu = nullptr;
    kapur::Sprite* background = nullptr;
    kapur::MenuItemImage* buttonHome = nullptr;
    bool frozen = false;
    int nextScene = 0;  // 0 main menu, 1 word writing
};

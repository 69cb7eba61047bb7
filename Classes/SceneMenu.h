// The main menu, the hub of the game: the title with its voice greeting, the Play button that
// opens and closes a ring of six activity buttons, the parents' button, the music switch and a
// corner icon that cycles through the maker's other apps. Back asks whether to leave (SceneExit).
#pragma once
#include <vector>

#include "kapur/layer.h"
#include "kapur/types.h"

namespace kapur {
class Menu;
class MenuItemImage;
class MenuItemToggle;
class Ref;
class Scene;
class Sprite;
class Texture;
class Touch;
}  // namespace kapur

class SceneMenu : public kapur::Layer {
public:
    // The six activity buttons of the ring, in menu order.
    enum RingButton { kAngka, kHurufBesar, kHurufKecil, kNamaBuah, kNamaHewan, kWarna, kRingButtonCount };
    // Where a ring button stands with the ring open and closed (off-screen), and how long it
    // waits before it comes out.
    struct RingPlace {
        kapur::Vec2 open;
        kapur::Vec2 hidden;
        float openingDelay;  // seconds
    };
    static const RingPlace& ringPlace(RingButton button);

    static SceneMenu* create();
    static kapur::Scene* scene();

    ~SceneMenu() override;
    bool init() override;

    // Touching the title replays the greeting; touching the more-apps frame opens the strip.
    void touchesBegan(const std::vector<kapur::Touch*>& touches) override;
    // Straight to the exit question: no closing and no banner.
    void keyBackClicked() override;

    virtual void ButtonAngkaCallback(kapur::Ref* sender);
    virtual void ButtonHurufBesarCallback(kapur::Ref* sender);
    virtual void ButtonHurufKecilCallback(kapur::Ref* sender);
    virtual void ButtonNamaBuahCallback(kapur::Ref* sender);
    virtual void ButtonNamaHewanCallback(kapur::Ref* sender);
    virtual void ButtonWarnaCallback(kapur::Ref* sender);
    virtual void ButtonPlayCallback(kapur::Ref* sender);
    // The parents' button.
    virtual void ButtonSettingCallback(kapur::Ref* sender);
    virtual void ButtonMusikCallback(kapur::Ref* sender);

    void playOpening();
    void afterOpening();
    void playClosing();
    void afterClosing();

    // The greeting: the title swells with "sfx/title", then one of the three sub-greetings and
    // its pause; only then may it start again (title-ready).
    void playAnimTitle();
    void playSubTitle();
    void bTitleFinish();
    // Gives the Play button back 0.5 s after a press.
    void unEnabled();
    // Shows the next app's icon (every second).
    void gantiIcon(float dt);

    bool isFrozen() const { return frozen; }
    bool isTitleReady() const { return titleReady; }
    bool isRingOpen() const { return ringOpen; }
    int nextSceneSelector() const { return nextScene; }
    int moreAppsShown() const { return moreAppsIndex; }
    kapur::Sprite* titleSprite() const { return title; }
    kapur::Sprite* moreAppsIconSprite() const { return moreAppsIcon; }
    kapur::Sprite* moreAppsFrameSprite() const { return moreAppsFrame; }
    kapur::MenuItemImage* ringButton(RingButton button) const { return ring[button]; }
    kapur::MenuItemImage* playButton() const { return buttonPlay; }
    kapur::MenuItemImage* parentsButton() const { return buttonForParents; }
    kapur::MenuItemToggle* musicToggle() const { return buttonMusik; }

private:
    // An activity or parents' button: leave for `selector`.
    void leaveFor(int selector);
    void openRing();
    void closeRing();

    kapur::Menu* menu = nullptr;
    kapur::Sprite* background = nullptr;
    kapur::Sprite* foreground = nullptr;
    kapur::Sprite* logo = nullptr;
    kapur::Sprite* title = nullptr;
    kapur::MenuItemImage* ring[kRingButtonCount] = {};
    kapur::MenuItemImage* buttonPlay = nullptr;
    kapur::MenuItemImage* buttonForParents = nullptr;
    kapur::MenuItemToggle* buttonMusik = nullptr;  // index 0 music on, 1 off
    bool frozen = false;
    bool titleReady = false;
    bool ringOpen = false;
    // 0 parents' gate, 1 lowercase, 2 uppercase, 3 digits, 4 colour, 5 fruit, 6 animal,
    // 8 more apps
    int nextScene = 0;
    int moreAppsIndex = 0;  // 0 .. MoreAppsVar::totalMoreApps - 1
    kapur::Sprite* moreAppsIcon = nullptr;
    kapur::Sprite* moreAppsFrame = nullptr;
    // Every icon the corner shows, on the device from the build on; retained.
    std::vector<kapur::Texture*> moreAppsIcons;
};

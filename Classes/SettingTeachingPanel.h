// The right half of the settings screen: the parents' switches of the teaching aids (the
// stroke demonstration, the hint, the progress record), the way to the progress page, and the
// clear button. Clearing asks first, and the answer is a press held on the red button until its
// ring is full (two seconds): a child's tap, or a tap by chance, never clears anything.
//
// A layer of its own inside SceneSetting, with its own menu and touches, so that the settings
// scene keeps its own fields and flow: it reads the scene's frozen flag (not owned) and asks the
// scene to open the progress page through a call-back. The switches are stored at once
// (TeachingSwitches). The nodes are this layer's children.
#pragma once
#include <functional>
#include <vector>

#include "TeachingSwitches.h"
#include "kapur/layer.h"
#include "kapur/types.h"

namespace kapur {
class Menu;
class MenuItemImage;
class MenuItemToggle;
class ProgressBar;
class Ref;
class Sprite;
class Touch;
}  // namespace kapur

class SettingTeachingPanel : public kapur::Layer {
public:
    // How long the red button must be held.
    static constexpr float kHoldSeconds = 2.0f;
    static constexpr kapur::Vec2 kPanelAt{765, 470};
    static constexpr kapur::Vec2 kConfirmAt{512, 400};
    static constexpr kapur::Vec2 kHoldAt{640, 340};

    // `frozen` is the settings scene's flag; `openProgress` leaves for the progress page.
    static SettingTeachingPanel* create(const bool& frozen, std::function<void()> openProgress);
    bool init() override;

    void touchesBegan(const std::vector<kapur::Touch*>& touches) override;
    void touchesEnded(const std::vector<kapur::Touch*>& touches) override;
    void touchesCancelled(const std::vector<kapur::Touch*>& touches) override;

    virtual void ButtonSaklarCallback(TeachingSwitch which);
    virtual void ButtonKemajuanCallback(kapur::Ref* sender);
    virtual void ButtonHapusKemajuanCallback(kapur::Ref* sender);
    virtual void ButtonBatalCallback(kapur::Ref* sender);

    bool isAsking() const { return asking_; }
    float heldSeconds() const { return held_; }
    kapur::MenuItemToggle* switchButton(TeachingSwitch which) const { return switches_[static_cast<int>(which)]; }
    kapur::MenuItemImage* progressButton() const { return buttonKemajuan; }
    kapur::MenuItemImage* clearButton() const { return buttonHapus; }
    kapur::MenuItemImage* cancelButton() const { return buttonBatal; }
    kapur::Sprite* holdButton() const { return hold; }

private:
    SettingTeachingPanel(const bool& frozen, std::function<void()> openProgress)
        : frozen_(frozen), openProgress_(std::move(openProgress)) {}

    void showQuestion(bool shown);
    void holdStep(float dt);
    void stopHolding();

    const bool& frozen_;
    std::function<void()> openProgress_;
    kapur::Menu* menu = nullptr;
    kapur::Sprite* panel = nullptr;
    kapur::MenuItemToggle* switches_[TeachingSwitches::kSwitchCount] = {};
    kapur::MenuItemImage* buttonKemajuan = nullptr;
    kapur::MenuItemImage* buttonHapus = nullptr;
    // The question: its panel, the red button with its ring, and Cancel.
    kapur::Node* dim = nullptr;
    kapur::Sprite* question = nullptr;
    kapur::Sprite* hold = nullptr;
    kapur::ProgressBar* ring = nullptr;
    kapur::MenuItemImage* buttonBatal = nullptr;
    kapur::Menu* questionMenu = nullptr;
    bool asking_ = false;
    bool holding_ = false;
    float held_ = 0;  // seconds the red button has been held
};

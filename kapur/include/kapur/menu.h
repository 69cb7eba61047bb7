// Menus of buttons. A menu is asked about a new touch before any plain layer: it claims the
// touch only when it begins on an enabled item that is visible with all its ancestors; the
// first item in menu order wins where items overlap. The pressed item shows its selected
// look while the touch is on it and fires when the touch ends on it.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "kapur/layer.h"
#include "kapur/sprite.h"

namespace kapur {

using MenuHandler = std::function<void(Ref* sender)>;

// Anchor (0.5, 0.5).
class MenuItem : public Node {
public:
    MenuItem();
    void setHandler(MenuHandler handler) { handler_ = std::move(handler); }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    bool isSelected() const { return selected_; }
    // Bounding box in the parent's (the menu's) space.
    Rect rect() const { return boundingBox(); }
    // Runs the handler with this item as sender (only when enabled).
    virtual void activate();
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    std::string describeKind() const override { return "MenuItem"; }

    unsigned menuOrder = 0;  // set by Menu::addChild: order of addition

protected:
    MenuHandler handler_;
    bool enabled_ = true;
    bool selected_ = false;
};

// An image button: normal, selected (pressed) and optional disabled image (asset paths).
class MenuItemImage : public MenuItem {
public:
    static MenuItemImage* create(const std::string& normal, const std::string& selected,
                                 MenuHandler handler);
    static MenuItemImage* create(const std::string& normal, const std::string& selected,
                                 const std::string& disabled, MenuHandler handler);
    void setEnabled(bool enabled) override;
    void selected() override;
    void unselected() override;
    void setOpacity(uint8_t opacity) override;
    Sprite* normalImage() const { return normal_; }
    Sprite* selectedImage() const { return selectedImage_; }
    Sprite* disabledImage() const { return disabled_; }
    std::string describeName() const override;

private:
    bool initWithImages(const std::string& normal, const std::string& selected,
                        const std::string& disabled, MenuHandler handler);
    void showCurrentImage();

    Sprite* normal_ = nullptr;  // children
    Sprite* selectedImage_ = nullptr;
    Sprite* disabled_ = nullptr;
};

// Cycles through sub-items; on activate the index advances (wrapping) before the handler.
class MenuItemToggle : public MenuItem {
public:
    static MenuItemToggle* create(MenuHandler handler, const std::vector<MenuItem*>& items);
    ~MenuItemToggle() override;
    void setSelectedIndex(unsigned index);
    unsigned getSelectedIndex() const { return index_; }
    MenuItem* selectedItem() const;
    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    void setOpacity(uint8_t opacity) override;
    std::string describeName() const override;

private:
    std::vector<MenuItem*> items_;  // retained; only the current one is a child
    unsigned index_ = 0;
};

class Menu : public Layer {
public:
    static Menu* create();
    bool init() override;
    // Keeps menu order = order added.
    void addChild(MenuItem* item);
    void addChild(MenuItem* item, int zOrder);
    void addChild(MenuItem* item, int zOrder, int tag);
    using Node::addChild;
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // Targeted delegate with a priority above plain layers.
    void registerWithTouchDispatcher() override;
    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;
    void onExit() override;
    std::string describeKind() const override { return "Menu"; }

    // The item a scene point lands on, or null.
    MenuItem* itemAt(Vec2 scenePoint) const;

private:
    bool enabled_ = true;
    int trackedTouch_ = -1;        // the one touch this menu follows, -1 none
    MenuItem* pressed_ = nullptr;  // item the tracked touch began on
    unsigned nextOrder_ = 0;
};

}  // namespace kapur

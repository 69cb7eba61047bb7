/*
 * Turns touches into button presses. A Menu is a layer that tracks one finger at a time: it finds
 * the item under it, holds a reference while the finger is down, switches the highlight as the
 * finger slides off and back, and activates the item if the finger lifts over it. Items supply the
 * looks: an image item shows one of up to three sprites, a toggle shows one of several items and
 * moves on with each activation.
 */
#include "kapur/menu.h"

#include <string>
#include <vector>

#include "kapur/director.h"
#include "kapur/texture.h"

namespace kapur {

namespace {
// Menus are asked before plain layers (priority 0).
constexpr int kMenuPriority = -128;
}  // namespace

// --- MenuItem -----------------------------------------------------------------------------

MenuItem::MenuItem() { setAnchorPoint({0.5f, 0.5f}); }

void MenuItem::activate() {
    if (!enabled_ || !handler_) return;
    MenuHandler handler = handler_;  // the handler may free this item
    // Keeps the item valid until the handler returns, as the handler is given a pointer to it.
    RefPtr<MenuItem> alive(this);
    handler(this);
}

// --- MenuItemImage ------------------------------------------------------------------------

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected, MenuHandler handler) {
    return create(normal, selected, "", std::move(handler));
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, MenuHandler handler) {
    MenuItemImage* item = new MenuItemImage;
    item->initWithImages(normal, selected, disabled, std::move(handler));
    item->autorelease();
    return item;
}

// The normal image is required and sets the item's size; the other two paths may be empty. Every
// look is placed at the middle of that size: for a normal image of 100 by 40, at (50, 20).
bool MenuItemImage::initWithImages(const std::string& normal, const std::string& selected,
                                   const std::string& disabled, MenuHandler handler) {
    handler_ = std::move(handler);
    normal_ = Sprite::create(normal);
    setContentSize(normal_->getContentSize());
    const Size size = getContentSize();
    auto place = [this, size](Sprite* image) {
        image->setPosition(size.width / 2, size.height / 2);
        addChild(image);
    };
    place(normal_);
    if (!selected.empty()) place(selectedImage_ = Sprite::create(selected));
    if (!disabled.empty()) place(disabled_ = Sprite::create(disabled));
    // The pressed and disabled looks go to the device now, with the scene's build, rather than
    // on the first press; the item's sprites keep them alive.
    std::vector<std::string> later;
    for (const std::string* path : {&selected, &disabled}) {
        if (!path->empty()) later.push_back(*path);
    }
    if (!later.empty()) TextureCache::get().prepareImages(later);
    showCurrentImage();
    return true;
}

// Shows exactly one look and hides the others. Disabled goes before selected, and a state without
// an image of its own falls back to the normal one.
void MenuItemImage::showCurrentImage() {
    Sprite* shown = normal_;
    if (!enabled_ && disabled_)
        shown = disabled_;
    else if (enabled_ && selected_ && selectedImage_)
        shown = selectedImage_;
    for (Sprite* image : {normal_, selectedImage_, disabled_})
        if (image) image->setVisible(image == shown);
}

void MenuItemImage::setEnabled(bool enabled) {
    // The base call comes first, here and in selected() and unselected(), because showCurrentImage
    // reads the state it changes.
    MenuItem::setEnabled(enabled);
    showCurrentImage();
}

void MenuItemImage::selected() {
    MenuItem::selected();
    showCurrentImage();
}

void MenuItemImage::unselected() {
    MenuItem::unselected();
    showCurrentImage();
}

// Hidden looks get the opacity too, so a press does not jump to a different one.
void MenuItemImage::setOpacity(uint8_t opacity) {
    MenuItem::setOpacity(opacity);
    for (Sprite* image : {normal_, selectedImage_, disabled_})
        if (image) image->setOpacity(opacity);
}

std::string MenuItemImage::describeName() const { return normal_ ? normal_->describeName() : "-"; }

// --- MenuItemToggle -----------------------------------------------------------------------

MenuItemToggle* MenuItemToggle::create(MenuHandler handler, const std::vector<MenuItem*>& items) {
    MenuItemToggle* toggle = new MenuItemToggle;
    toggle->handler_ = std::move(handler);
    for (MenuItem* item : items)
        if (item) {
            // The toggle holds its own reference to each item, since only the current one is a
            // child and the rest have no parent to keep them. The destructor gives these back.
            item->retain();
            toggle->items_.push_back(item);
        }
    // An index out of range means no selection yet. It gets setSelectedIndex(0) past its "already
    // selected" test and leaves no old child to remove. With no items it simply stays.
    toggle->index_ = unsigned(-1);
    toggle->setSelectedIndex(0);
    toggle->autorelease();
    return toggle;
}

MenuItemToggle::~MenuItemToggle() {
    for (MenuItem* item : items_) item->release();
}

MenuItem* MenuItemToggle::selectedItem() const { return index_ < items_.size() ? items_[index_] : nullptr; }

// Makes the chosen item the only shown child and takes over its size, so the touch area follows
// it. An index out of range is ignored. The old item is removed without cleanup, which leaves its
// actions and timers in place.
void MenuItemToggle::setSelectedIndex(unsigned index) {
    if (index >= items_.size() || index == index_) return;
    if (MenuItem* old = selectedItem()) removeChild(old, false);
    index_ = index;
    MenuItem* item = items_[index];
    setContentSize(item->getContentSize());
    item->setPosition(item->getContentSize().width / 2, item->getContentSize().height / 2);
    addChild(item);
}

// Moves to the next item before the handler runs, so the handler sees the new state. The index
// wraps: with two items, 1 becomes (1 + 1) % 2 = 0. The step happens even when no handler is set.
void MenuItemToggle::activate() {
    if (!enabled_ || items_.empty()) return;
    setSelectedIndex((index_ + 1) % unsigned(items_.size()));
    MenuItem::activate();
}

void MenuItemToggle::selected() {
    MenuItem::selected();
    if (MenuItem* item = selectedItem()) item->selected();
}

void MenuItemToggle::unselected() {
    MenuItem::unselected();
    if (MenuItem* item = selectedItem()) item->unselected();
}

void MenuItemToggle::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    // Reaches the items that are not shown as well, so the state holds after the next switch.
    for (MenuItem* item : items_) item->setEnabled(enabled);
}

void MenuItemToggle::setOpacity(uint8_t opacity) {
    MenuItem::setOpacity(opacity);
    for (MenuItem* item : items_) item->setOpacity(opacity);
}

std::string MenuItemToggle::describeName() const {
    MenuItem* item = selectedItem();
    return item ? item->describeName() : "-";
}

// --- Menu ---------------------------------------------------------------------------------

Menu* Menu::create() {
    Menu* menu = new Menu;
    if (!menu->init()) {
        delete menu;
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

bool Menu::init() {
    if (!Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

void Menu::addChild(MenuItem* item) {
    if (item) addChild(item, item->getZOrder(), item->getTag());
}

void Menu::addChild(MenuItem* item, int zOrder) {
    if (item) addChild(item, zOrder, item->getTag());
}

// An item that already has a parent is ignored. menuOrder records the order of adding, which
// decides between overlapping items whatever their z-order.
void Menu::addChild(MenuItem* item, int zOrder, int tag) {
    if (!item || item->getParent()) return;
    item->menuOrder = nextOrder_++;
    Node::addChild(item, zOrder, tag);
}

void Menu::registerWithTouchDispatcher() { Director::get().touchDispatcher().addTargetedDelegate(this, kMenuPriority); }

// Returns the item under a scene point, or null. Hidden and disabled items are passed over, and a
// menu that is hidden itself or has a hidden ancestor has none to offer.
MenuItem* Menu::itemAt(Vec2 scenePoint) const {
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return nullptr;
    const Vec2 local = convertToNodeSpace(scenePoint);
    MenuItem* found = nullptr;
    for (Node* child : getChildren()) {
        auto* item = dynamic_cast<MenuItem*>(child);
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        if (!item->rect().contains(local)) continue;
        // Among overlapping items the one added first wins, even if another is drawn on top of it.
        if (!found || item->menuOrder < found->menuOrder) found = item;
    }
    return found;
}

bool Menu::touchBegan(Touch* touch) {
    // A trackedTouch_ of -1 means no finger is down; a second finger is refused until the first is
    // done.
    if (!enabled_ || trackedTouch_ != -1) return false;
    MenuItem* item = itemAt(touch->location());
    if (!item) return false;
    trackedTouch_ = touch->id();
    pressed_ = item;
    pressed_->retain();  // it may be removed while the finger is down
    pressed_->selected();
    return true;
}

// Changes only the highlight, and only when it differs. An item disabled under the finger loses it
// too, since itemAt no longer finds it.
void Menu::touchMoved(Touch* touch) {
    if (touch->id() != trackedTouch_ || !pressed_) return;
    bool on = itemAt(touch->location()) == pressed_;
    if (on && !pressed_->isSelected())
        pressed_->selected();
    else if (!on && pressed_->isSelected())
        pressed_->unselected();
}

void Menu::touchEnded(Touch* touch) {
    if (touch->id() != trackedTouch_ || !pressed_) return;
    MenuItem* item = pressed_;
    // The press is cleared before any item code runs. If the handler takes the menu off stage,
    // onExit then finds nothing pressed and does not release the item a second time.
    pressed_ = nullptr;
    trackedTouch_ = -1;
    // An item removed from this menu during the press is not activated.
    bool on = item->getParent() == this && itemAt(touch->location()) == item;
    // Has to come before activate(): a toggle swaps its child there, and the highlight belongs to
    // the old one.
    if (item->isSelected()) item->unselected();
    if (on) {
        RefPtr<Menu> alive(this);  // the handler may remove this menu
        item->activate();
    }
    // Balances the retain in touchBegan; the item may be freed here.
    item->release();
}

void Menu::touchCancelled(Touch* touch) {
    if (touch->id() != trackedTouch_ || !pressed_) return;
    MenuItem* item = pressed_;
    pressed_ = nullptr;
    trackedTouch_ = -1;
    if (item->isSelected()) item->unselected();
    item->release();
}

// Drops a press in progress as touchCancelled does, so the reference is given back and the menu
// can take a new touch when it enters again.
void Menu::onExit() {
    if (pressed_) {
        if (pressed_->isSelected()) pressed_->unselected();
        pressed_->release();
        pressed_ = nullptr;
    }
    trackedTouch_ = -1;
    Layer::onExit();
}

}  // namespace kapur

// The parents' page, reached only through the gate: a row of links along the top (rating page,
// the maker's other apps, mail, the maker's social page, the usage report), a sticker picture
// with a button to its web page, and Back to the menu. The links ask the host and the page
// stays; Back (button or key) leaves at any time, also during the opening.
#pragma once
#include "kapur/layer.h"

namespace kapur {
class Menu;
class MenuItemImage;
class Ref;
class Scene;
class Sprite;
}  // namespace kapur

class SettingTeachingPanel;

class SceneSetting : public kapur::Layer {
public:
    // The sticker set's web page, handed to the host as text.
    static const char* const kStickerUrl;

    static SceneSetting* create();
    static kapur::Scene* scene();

    ~SceneSetting() override;
    bool init() override;
    // As the Back button: works during the opening too.
    void keyBackClicked() override;

    virtual void ButtonBackCallback(kapur::Ref* sender);
    virtual void ButtonFacebookCallback(kapur::Ref* sender);
    virtual void ButtonLaporanCallback(kapur::Ref* sender);
    virtual void ButtonMailCallback(kapur::Ref* sender);
    virtual void ButtonMoreCallback(kapur::Ref* sender);
    virtual void ButtonStickerCallback(kapur::Ref* sender);
    virtual void ButtonRateCallback(kapur::Ref* sender);

    void playOpening();
    void afterOpening();
    void playClosing();
    void afterClosing();

    bool isFrozen() const { return frozen; }
    int nextSceneSelector() const { return nextScene; }
    kapur::Sprite* stickerPicture() const { return sticker; }
    kapur::Sprite* topStrip() const { return stripTop; }
    kapur::Sprite* bottomStrip() const { return stripBottom; }
    kapur::MenuItemImage* backButton() const { return buttonBack; }
    kapur::MenuItemImage* facebookButton() const { return buttonFacebook; }
    kapur::MenuItemImage* laporanButton() const { return buttonLaporan; }
    kapur::MenuItemImage* mailButton() const { return buttonMail; }
    kapur::MenuItemImage* moreButton() const { return buttonMore; }
    kapur::MenuItemImage* rateButton() const { return buttonRate; }
    kapur::MenuItemImage* stickerButton() const { return buttonSticker; }
    // The right half: the teaching aids' switches and the progress (SettingTeachingPanel.h).
    SettingTeachingPanel* teachingPanel() const { return teaching; }
    // Leaves for the progress page, unless frozen.
    void openProgress();

private:
    kapur::Menu* menu = nullptr;
    kapur::Sprite* background = nullptr;
    kapur::Sprite* stripTop = nullptr;
    kapur::Sprite* stripBottom = nullptr;
    kapur::Sprite* sticker = nullptr;
    kapur::MenuItemImage* buttonBack = nullptr;
    kapur::MenuItemImage* buttonFacebook = nullptr;
    kapur::MenuItemImage* buttonLaporan = nullptr;
    kapur::MenuItemImage* buttonMail = nullptr;
    kapur::MenuItemImage* buttonMore = nullptr;
    kapur::MenuItemImage* buttonRate = nullptr;
    kapur::MenuItemImage* buttonSticker = nullptr;
    SettingTeachingPanel* teaching = nullptr;
    bool frozen = false;
    int nextScene = 0;  // 0 main menu, 1 usage report, 2 the progress page
};

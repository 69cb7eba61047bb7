// Lowercase letter writing (module 3): one small letter at a time on the writing panel (see
// LetterWritingScene); after z comes a. The chooser button goes back to the lowercase chooser;
// Home and the chooser button both leave through a 1 s closing animation. A touch that begins
// on a checkpoint logs "Kena Rect".
#pragma once
#include "LetterWritingScene.h"

namespace kapur {
class MenuItemImage;
class Ref;
class Scene;
}  // namespace kapur

class ScenePlay03MenulisHurufKecil : public LetterWritingScene {
public:
    static ScenePlay03MenulisHurufKecil* create();
    static kapur::Scene* scene();

    ScenePlay03MenulisHurufKecil();
    ~ScenePlay03MenulisHurufKecil() override;

    virtual void ButtonHurufKecilCallback(kapur::Ref* sender);

protected:
    kapur::MenuItemImage* createChooserButton() override;
    // The buttons, panel and insects leave the screen; afterClosing comes 1 s later.
    void playLeaving() override;
};

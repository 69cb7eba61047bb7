// The lowercase letter chooser: the twin of the uppercase one with the small letters, its own
// grid and title voice, and input left open while a chosen letter flies (a later letter wins,
// Close still leads to the main menu). It opens the lowercase writing scene.
#pragma once
#include "ScenePlay02DialogPilihHuruf.h"

class ScenePlay03DialogPilihHuruf : public ScenePlay02DialogPilihHuruf {
public:
    static ScenePlay03DialogPilihHuruf* create();
    static kapur::Scene* scene();

    ScenePlay03DialogPilihHuruf();
    ~ScenePlay03DialogPilihHuruf() override;

    static const LetterChooserLayout& lowercaseLayout();

protected:
    void openWritingScene() override;
};

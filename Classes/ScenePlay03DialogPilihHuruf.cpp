/*
 * Supplies what differs in the lowercase chooser: its layout table and the scene that a chosen
 * letter opens. The constructor passes the layout to ScenePlay02DialogPilihHuruf, whose behaviour
 * is driven by it.
 */
#include "ScenePlay03DialogPilihHuruf.h"

#include "ScenePlay03MenulisHurufKecil.h"
#include "kapur/director.h"
#include "kapur/scene.h"

const LetterChooserLayout& ScenePlay03DialogPilihHuruf::lowercaseLayout() {
    // Static because the base class stores a reference to the layout, not a copy. By the rows of
    // 7, 7, 7 and 5, letter 22 starts the last row at {285, 221}.
    static const LetterChooserLayout layout{
        "ScenePlay03DialogPilihHuruf",
        "gfx/HurufKecil%d.png",
        "sfx/title_menulis_huruf_kecil",
        {548, 442, 330, 221},
        {171, 285, 399, 513, 627, 741, 855},
        {285, 398, 511, 624, 737},
        {938, 710},
        {1650, 1422},
        false,
    };
    return layout;
}

ScenePlay03DialogPilihHuruf* ScenePlay03DialogPilihHuruf::create() {
    return kapur::createLayer<ScenePlay03DialogPilihHuruf>();
}

kapur::Scene* ScenePlay03DialogPilihHuruf::scene() { return kapur::createSceneWith<ScenePlay03DialogPilihHuruf>(); }

ScenePlay03DialogPilihHuruf::ScenePlay03DialogPilihHuruf() : ScenePlay02DialogPilihHuruf(lowercaseLayout()) {}

ScenePlay03DialogPilihHuruf::~ScenePlay03DialogPilihHuruf() = default;

void ScenePlay03DialogPilihHuruf::openWritingScene() {
    kapur::Director::get().replaceScene(ScenePlay03MenulisHurufKecil::scene());
}

// Runs the menu, the exit question and the farewell headless: the silent sound engine, an
// in-memory store, one trace of sounds, store writes and host calls, and stand-in art of the
// real images' sizes (written once per test program) so that every button can be hit.
#pragma once
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "CustomVar.h"
#include "GlobalVar.h"
#include "MoreAppsVar.h"
#include "scene_fixture.h"
#include "stand_in_file.h"

namespace menu_test {

using test_support::kFrame;
using test_support::opaqueImage;
using test_support::writeStandIn;

// The stand-in art, written into the build folder once per program: the menu's, exit question's and
// farewell's images at the sizes the art draws them (backgrounds are left missing: nothing may
// depend on them), and the stand-in theme tune from fixtures/.
inline const std::string& standInAssets() {
    static const std::string root = [] {
        const std::string base = MENULIS_MENU_TEST_ASSETS;
        std::filesystem::create_directories(base + "/gfx");
        std::filesystem::create_directories(base + "/sfx");
        std::filesystem::create_directories(base + "/collections/education");
        struct Art {
            const char* name;
            int width, height;
        };
        const Art pairs[] = {
            {"ButtonAngka", 200, 200},   {"ButtonHurufBesar", 200, 200}, {"ButtonHurufKecil", 200, 200},
            {"ButtonNamaBuah", 200, 200}, {"ButtonNamaHewan", 200, 200}, {"ButtonWarna", 200, 200},
            {"ButtonPlay", 280, 280},    {"ButtonForParents", 220, 60},  {"ButtonMusik", 80, 80},
            {"ButtonClose", 100, 100},   {"ButtonNantiSaja", 230, 80},   {"ButtonReview", 300, 100},
        };
        for (const Art& art : pairs) {
            for (const char* state : {"1", "2"})
                writeStandIn(base + "/gfx/" + art.name + state + ".png", opaqueImage(art.width, art.height));
        }
        writeStandIn(base + "/gfx/Title.png", opaqueImage(440, 180));
        writeStandIn(base + "/gfx/PanelDrop.png", opaqueImage(800, 600));
        writeStandIn(base + "/gfx/TextExit.png", opaqueImage(540, 130));
        writeStandIn(base + "/gfx/ZumiraBye.png", opaqueImage(660, 700));
        writeStandIn(base + "/collections/ButtonMore.png", opaqueImage(140, 140));
        for (const char* id : MoreAppsVar::androidPackages)
            writeStandIn(base + "/collections/education/" + id + ".png", opaqueImage(150, 150));
        const std::string tune = base + "/sfx/theme.ogg";
        const std::string aside = tune + "." + std::to_string(getpid());
        std::ifstream source(std::string(MENULIS_MENU_FIXTURES) + "/sfx/theme.ogg", std::ios::binary);
        std::ofstream(aside, std::ios::binary) << source.rdbuf();
        std::rename(aside.c_str(), tune.c_str());
        return base;
    }();
    return root;
}

class SceneTest : public test_support::SceneFixture {
protected:
    std::string assetRoot() const override { return standInAssets(); }
    void SetUp() override {
        SceneFixture::SetUp();
        GlobalVar::interstitialCounter = 0;
        CustomVar::kategoriSelected = 0;
    }
};

}  // namespace menu_test

// Runs digit writing and the phone-keypad play headless: the silent sound engine, an in-memory
// store, one trace of sounds, scene switches and host calls, and stand-in art at the real
// images' sizes (so anchors, keys and the panel behave as with the real art) whose digit images
// are opaque all over, so a trace is judged by its checkpoints alone.
#pragma once
#include <stdlib.h>
#include <sys/stat.h>

#include <cstdint>
#include <string>
#include <vector>

#include "CharacterRecord.h"
#include "character_strokes.h"
#include "kapur/image.h"
#include "scene_fixture.h"
#include "stand_in_file.h"

namespace digits_test {

using test_support::centre;
using test_support::kFrame;

inline const std::string& standInAssets() {
    static const std::string root = [] {
        char folder[] = "/tmp/digits-assets-XXXXXX";
        if (!mkdtemp(folder)) return std::string("/nonexistent");
        const std::string gfx = std::string(folder) + "/gfx/";
        mkdir(gfx.c_str(), 0755);
        struct Art {
            std::string name;
            int width, height;
        };
        std::vector<Art> art = {
            {"PanelDrop", 720, 560},   {"HPBadan", 300, 500},        {"HPDasi", 76, 44},
            {"HPTelingaKanan", 80, 84}, {"HPTelingaKiri", 80, 84},   {"HPTanganKanan", 84, 118},
            {"HPTanganKiri", 84, 118},  {"HpKakiKanan", 60, 98},     {"HpKakiKiri", 60, 98},
            {"AnimasiSetHP", 540, 540}, {"ButtonHome1", 110, 110},   {"ButtonHome2", 110, 110},
            {"ButtonClose1", 100, 100}, {"ButtonClose2", 100, 100},
        };
        for (int d = 0; d <= 9; ++d) {
            art.push_back({"AngkaBlank" + std::to_string(d), 400, 460});
            for (const char* state : {"", "A", "B"}) art.push_back({"Button" + std::to_string(d) + state, 78, 42});
        }
        for (const char* name : {"ButtonBintang", "ButtonBintangA", "ButtonBintangB", "ButtonPagar", "ButtonPagarA",
                                 "ButtonPagarB", "ButtonUpA", "ButtonUpB", "ButtonDownA", "ButtonDownB", "ButtonCall",
                                 "ButtonCallA", "ButtonStop", "ButtonStopA"}) {
            art.push_back({name, 78, 42});
        }
        for (int n = 1; n <= 4; ++n) {
            art.push_back({"Nada" + std::to_string(n), 48, 64});
            art.push_back({"Point" + std::to_string(n), 56, 56});
            art.push_back({"Serangga" + std::to_string(n), 8, 8});
        }
        for (const char* colour : {"Biru", "Hijau", "Kuning", "Merah", "Putih"}) {
            art.push_back({std::string("Partikel") + colour, 26, 16});
        }
        for (const char* name : {"Background", "CharaBenar", "CharaSalah"}) art.push_back({name, 8, 8});
        for (const Art& a : art) kapur::writePngFile(gfx + a.name + ".png", test_support::opaqueImage(a.width, a.height));
        return std::string(folder);
    }();
    return root;
}

// Between two events the engine may count the frame that started an action as its first step.
constexpr double kOneFrame = 1.0 / 60.0 + 1e-9;

class SceneTest : public test_support::SceneFixture {
protected:
    std::string assetRoot() const override { return standInAssets(); }

    // The scene is built in this call (frame 0 of the run); its actions first move next frame.
    void run(kapur::Scene* scene) {
        kapur::Director::get().runWithScene(scene);
        built = kapur::Director::get().frameIndex();
    }
    // Runs frames until `seconds` after the build.
    void until(double s) {
        while (double(kapur::Director::get().frameIndex() - built) < s * 60 - 1e-9) frames(1);
    }
    // Seconds after the build at the end of the frame that traced an event of frame `frame`
    // (the trace carries the number of the frame being run).
    double sinceBuild(long long frame) const { return double(frame + 1 - (long long)built) / 60.0; }
    double now() const { return double(kapur::Director::get().frameIndex() - built) / 60.0; }

    // Stroke s of `record` from its start marker through its checkpoint centres, or backwards.
    static std::vector<kapur::Vec2> strokeOf(const CharacterRecord& record, int s, bool reversed = false) {
        return test_support::checkpointStroke(record, s, reversed);
    }
    void traceCharacter(const CharacterRecord& record, bool right) {
        for (int s = 0; s < record.strokeCount; ++s) stroke(strokeOf(record, s, !right));
    }

    uint64_t built = 0;
};

}  // namespace digits_test

// Runs game scenes headless for the tests on the stand-in art of stand_in_art.h: the shared
// scene fixture of tests/support under the names the canvas, lowercase and words tests use.
#pragma once
#include "scene_fixture.h"
#include "stand_in_art.h"

namespace canvas_test {

using test_support::kFrame;
using test_support::TraceLines;

class SceneTest : public test_support::SceneFixture {
protected:
    std::string assetRoot() const override { return standInAssets(); }
};

}  // namespace canvas_test

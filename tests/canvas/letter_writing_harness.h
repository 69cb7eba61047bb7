// A letter writing scene (uppercase or lowercase) run headless on the stand-in art: open it at a
// letter, and trace the letter it shows right or wrong through its own character record.
#pragma once
#include <vector>

#include "CharacterRecord.h"
#include "CustomVar.h"
#include "TracingJudge.h"
#include "character_strokes.h"
#include "kapur/dot_node.h"
#include "scene_harness.h"

namespace canvas_test {

// `Scene` is ScenePlay02MenulisHurufBesar or ScenePlay03MenulisHurufKecil.
template <class Scene>
class LetterWritingTest : public SceneTest {
protected:
    // Opens the scene at `letter` and waits out its 1 s opening.
    void open(int letter) {
        kapur::Director::get().purge();
        trace.clear();
        CustomVar::abjad = letter;
        run(Scene::scene());
        seconds(1.0);
        ASSERT_NE(scene(), nullptr);
        ASSERT_FALSE(scene()->isFrozen());
    }
    Scene* scene() const { return runningLayer<Scene>(); }
    const TracingJudge& judge() const { return scene()->canvas().judge(); }
    size_t inkDots() const { return scene()->canvas().ink()->dotCount(); }

    // Stroke s of the current letter: from its start marker through its checkpoint centres.
    std::vector<kapur::Vec2> rightStroke(int s) const { return test_support::checkpointStroke(judge().record(), s); }
    void traceRight() {
        const int strokes = judge().record().strokeCount;
        for (int s = 0; s < strokes; ++s) stroke(rightStroke(s));
    }
    // Every stroke end to start: each passes its checkpoints in the wrong order.
    void traceWrong() {
        const int strokes = judge().record().strokeCount;
        for (int s = 0; s < strokes; ++s) stroke(test_support::checkpointStroke(judge().record(), s, true));
    }
};

}  // namespace canvas_test

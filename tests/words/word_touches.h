// The auto-tracer's touches for the letters of a word as word writing shows them on the built
// art: shared by the real-art test and the generator of the runner scripts.
#pragma once
#include <string>

#include "CharacterTables.h"
#include "auto_tracer.h"
#include "table_catalogue.h"

namespace words_test {

// The lowercase centre lines and the scene's panel box on the built art in `assetDir`. False,
// with `error` set, when the stroke file cannot be read.
struct WordTracer {
    tracer::StrokeSet strokes;
    tracer::TracingScene scene;

    bool load(const std::string& assetDir, std::string& error) {
        if (!tracer::loadStrokeFile(assetDir + "/strokes/lowercase.strokes", strokes, error)) return false;
        scene = tracer::makeTracingScene(tracer::wordWritingLayout(), assetDir, nullptr);
        return true;
    }

    // A careful child's touches for letter 1-26; empty when the stroke file lacks it.
    tracer::TouchPath touches(int letter, tracer::TraceVariant variant = tracer::TraceVariant::CentreLine) const {
        const tracer::SourceCharacter* source = strokes.find(letter);
        if (!source) return {};
        return tracer::traceCharacter(*source, menulisKataRecord(letter), strokes.origin, tracer::wordWritingLayout(),
                                      scene.panelBox, variant);
    }
};

}  // namespace words_test

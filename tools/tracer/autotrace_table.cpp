/*
 * Checks a whole character table by tracing each character in every variant that applies and
 * comparing the judge's verdict with the expected one. autotraceTable fills one CharacterResult
 * per number, whose arrays are indexed like kAllVariants; fair and printSummary then read those
 * results, so both depend on that shared order.
 */
#include "autotrace_table.h"


namespace tracer {

bool variantShouldBeRight(TraceVariant variant) {
    return variant == TraceVariant::CentreLine || variant == TraceVariant::CheckpointCentres ||
           variant == TraceVariant::NearMiss;
}

bool CharacterResult::fair() const {
    if (!problem.empty()) return false;
    for (int v = 0; v < kVariantCount; ++v) {
        // A variant that does not apply keeps its default verdict of wrong, which would count
        // against the variants that should be right, so it is left out.
        if (applies[v] && verdicts[v].right != variantShouldBeRight(kAllVariants[v])) return false;
    }
    return true;
}

std::vector<CharacterResult> autotraceTable(const WritingSetup& table, const StrokeSet& strokes,
                                            const std::string& assetDir, const TracePace& pace) {
    std::vector<CharacterResult> results;
    const SceneLayout layout = sceneLayout(table);
    for (int n = table.first; n <= table.last; ++n) {
        CharacterResult result;
        result.number = n;
        const CharacterRecord& record = table.record(n);
        const SourceCharacter* character = strokes.find(n);
        const std::string blank = blankImageOf(table, n);
        const kapur::Image mask = kapur::decodePngFile(assetDir + "/" + blank);
        if (!character) {
            result.problem = "no strokes";
        } else if (mask.empty()) {
            result.problem = "cannot read " + blank;
        } else if (static_cast<int>(character->strokes.size()) != record.strokeCount) {
            // Caught here because traceCharacter would return an empty path, and judgeTrace calls
            // that wrong: the variants meant to fail would then seem to be judged as they should.
            result.problem = "strokes and record disagree";
        }
        if (character) result.name = character->name;
        if (result.problem.empty()) {
            // The scene keeps only a pointer to mask, so mask has to outlive every judgeTrace call
            // in the loop below.
            const TracingScene scene = makeTracingScene(layout, assetDir, &mask);
            for (int v = 0; v < kVariantCount; ++v) {
                result.applies[v] = variantApplies(record, kAllVariants[v]);
                if (!result.applies[v]) continue;
                const TouchPath path = traceCharacter(*character, record, strokes.origin, layout,
                                                      scene.panelBox, kAllVariants[v], pace);
                result.verdicts[v] = judgeTrace(record, scene, path);
            }
        }
        results.push_back(result);
    }
    return results;
}

int printSummary(std::ostream& out, const WritingSetup& table, const std::vector<CharacterResult>& results) {
    int unfair = 0;
    int judged = 0;
    for (const CharacterResult& r : results) {
        out << table.name << ' ' << r.number << ' ' << (r.name.empty() ? "?" : r.name) << ':';
        if (!r.problem.empty()) {
            out << ' ' << r.problem << '\n';
            ++unfair;
            continue;
        }
        for (int v = 0; v < kVariantCount; ++v) {
            out << (v ? ", " : " ") << variantName(kAllVariants[v]) << ' ';
            if (!r.applies[v]) {
                out << "skipped";
                continue;
            }
            ++judged;
            out << (r.verdicts[v].right ? "right" : "wrong");
            if (r.verdicts[v].right != variantShouldBeRight(kAllVariants[v])) out << " (UNFAIR)";
        }
        out << '\n';
        // Counts characters, not verdicts: one with two UNFAIR variants adds 1. With 26 results,
        // one unreadable image and one such character, the closing line says 24 of 26 and the
        // function returns 2.
        if (!r.fair()) ++unfair;
    }
    out << table.name << ": " << results.size() - unfair << " of " << results.size()
        << " characters judged fairly, " << judged << " traces judged\n";
    return unfair;
}

}  // namespace tracer

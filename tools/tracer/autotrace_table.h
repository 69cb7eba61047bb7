// Runs the auto-tracer over a whole character table: every record with every trace variant,
// judged against the built blank images. Shared by the menulis_autotrace tool and the tests.
#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "auto_tracer.h"

namespace tracer {

constexpr TraceVariant kAllVariants[] = {
    TraceVariant::CentreLine, TraceVariant::CheckpointCentres, TraceVariant::NearMiss,
    TraceVariant::WrongOrder, TraceVariant::Backwards,         TraceVariant::Displaced,
    TraceVariant::OffPanel};
constexpr int kVariantCount = 7;
// CentreLine, CheckpointCentres and NearMiss must be judged right, every other variant wrong.
bool variantShouldBeRight(TraceVariant variant);

struct CharacterResult {
    int number = 0;
    std::string name;
    std::string problem;  // non-empty when the character could not be traced at all
    bool applies[kVariantCount] = {};
    Verdict verdicts[kVariantCount];
    // Every variant that applies got the verdict it should.
    bool fair() const;
};

// Traces every character of a writing scene's table. `strokes` is the table's stroke set,
// `assetDir` the built asset folder (gfx/ with the blank images and the panel).
std::vector<CharacterResult> autotraceTable(const WritingSetup& table, const StrokeSet& strokes,
                                            const std::string& assetDir,
                                            const TracePace& pace = TracePace{});

// One line per character ("A  centre line right, ..., off panel wrong") and a closing count.
// Returns the number of characters that were not fair.
int printSummary(std::ostream& out, const WritingSetup& table, const std::vector<CharacterResult>& results);

}  // namespace tracer

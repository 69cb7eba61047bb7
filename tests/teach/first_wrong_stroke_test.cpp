// Which stroke the hint shows: the judge's first stroke that went wrong, for the mistakes a child
// makes, on the real uppercase table. The verdict itself stays the judge's as ever.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "CharacterTables.h"
#include "TracingJudge.h"
#include "character_strokes.h"

namespace {

using kapur::Vec2;

// A mask of two pixels side by side: the left one is the letter, the right one is not. The
// letter box covers the whole panel, and a sample is judged at the left pixel unless it is one
// of the samples marked off the letter.
kapur::Image twoPixelMask() {
    kapur::Image mask;
    mask.width = 2;
    mask.height = 1;
    mask.pixels = {255, 255, 255, 255, 0, 0, 0, 0};
    return mask;
}

const kapur::Rect kPanel{0, 0, 1024, 768};
const Vec2 kOnLetter{0.5f, 0.5f};
const Vec2 kOffLetter{1.5f, 0.5f};

// One touch: which stroke of the record it follows, backwards or not, and whether one sample
// in its middle falls off the letter.
struct Touch {
    int followsStroke;
    bool backwards = false;
    bool inkOffTheLetter = false;
};

struct Mistake {
    const char* name;
    int letter;  // uppercase letter number
    std::vector<Touch> touches;
    int firstWrongStroke;  // 0-based; -1 when right
};

void PrintTo(const Mistake& m, std::ostream* out) { *out << m.name; }

class FirstWrongStroke : public ::testing::TestWithParam<Mistake> {};

TEST_P(FirstWrongStroke, IsTheStrokeTheHintShows) {
    const Mistake& m = GetParam();
    const CharacterRecord& record = hurufBesarRecord(m.letter);
    const kapur::Image mask = twoPixelMask();
    TracingJudge judge;
    judge.start(record);
    StrokeEnd end = StrokeEnd::Ignored;
    for (const Touch& touch : m.touches) {
        const std::vector<Vec2> points = test_support::checkpointStroke(record, touch.followsStroke, touch.backwards);
        ASSERT_TRUE(judge.touchBegan(points.front(), kPanel));
        for (size_t i = 0; i < points.size(); ++i) {
            judge.sample(points[i], kPanel, kOnLetter, mask);
            if (touch.inkOffTheLetter && i == points.size() / 2) judge.sample(points[i], kPanel, kOffLetter, mask);
        }
        end = judge.touchEnded();
    }
    EXPECT_EQ(end, m.firstWrongStroke < 0 ? StrokeEnd::Right : StrokeEnd::Wrong);
    EXPECT_EQ(judge.firstWrongStroke(), m.firstWrongStroke);
}

// E (4 strokes: stem, top bar, middle bar, bottom bar), H (3) and B (3).
INSTANTIATE_TEST_SUITE_P(
    Mistakes, FirstWrongStroke,
    ::testing::Values(Mistake{"right", 5, {{0}, {1}, {2}, {3}}, -1},
                      Mistake{"second stroke backwards", 5, {{0}, {1, true}, {2}, {3}}, 1},
                      Mistake{"last stroke backwards", 5, {{0}, {1}, {2}, {3, true}}, 3},
                      Mistake{"first two strokes swapped", 5, {{1}, {0}, {2}, {3}}, 0},
                      Mistake{"third before second", 5, {{0}, {2}, {1}, {3}}, 1},
                      Mistake{"ink off the letter in stroke 2", 2, {{0}, {1, false, true}, {2}}, 1},
                      Mistake{"ink off in stroke 3 after stroke 2 backwards", 2, {{0}, {1, true}, {2, false, true}}, 1},
                      Mistake{"stroke 2 missing: the third drawn in its place", 8, {{0}, {2}, {2}}, 1},
                      Mistake{"the last stroke missing: the one before twice", 5, {{0}, {1}, {2}, {2}}, 3}));

TEST(FirstWrongStroke, StartsAfreshWithEveryCharacter) {
    const CharacterRecord& record = hurufBesarRecord(8);
    const kapur::Image mask = twoPixelMask();
    TracingJudge judge;
    judge.start(record);
    judge.touchBegan({0, 0}, kPanel);
    judge.touchEnded();  // stroke 1 without its checkpoints
    EXPECT_EQ(judge.firstWrongStroke(), 0);
    judge.start(record);
    EXPECT_EQ(judge.firstWrongStroke(), -1);
    EXPECT_FALSE(judge.wrong());
}

}  // namespace

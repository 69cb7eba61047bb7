// The progress record over the preferences store: counts, stars, the seven days, saturation,
// a damaged store and a process killed while it writes.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <fstream>
#include <string>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "ProgressRecord.h"
#include "kapur/file_preferences.h"
#include "kapur/memory_preferences.h"

namespace {

// Gives each test an empty in-memory store and a clock it moves by assigning `day`. The clock
// hands back a plain day number, read afresh at each call, so a test can jump days without
// waiting.
class Progress : public ::testing::Test {
protected:
    void SetUp() override { ProgressRecord::setClock([this] { return day; }); }
    // The clock belongs to the class, not to one record, and the lambda holds this fixture's
    // address. Left in place, it would read a destroyed fixture from a later test.
    void TearDown() override { ProgressRecord::setClock(nullptr); }

    int day = 20454;
    // Declared before `record`, which is built on it, so the store is constructed first and
    // destroyed last.
    kapur::MemoryPreferences store;
    ProgressRecord record{store};
};

TEST_F(Progress, CountsEachVerdictUnderItsOwnItem) {
    record.countVerdict("U2", true, true);
    record.countVerdict("U2", false, false);
    // Right, but not at the first try: it raises `right` to 2 and leaves `firstTry` at 1.
    record.countVerdict("U2", true, false);
    record.countVerdict("W6-1", true, true);
    const ProgressCounts b = record.counts("U2");
    EXPECT_EQ(b.right, 2);
    EXPECT_EQ(b.wrong, 1);
    EXPECT_EQ(b.firstTry, 1);
    EXPECT_EQ(record.counts("L2").right, 0) << "lowercase b is not uppercase B";
    EXPECT_EQ(record.counts("W6-1").firstTry, 1);
    EXPECT_EQ(store.getInteger("progress.U2.right", 0), 2) << "the key names are part of the store";
}

struct StarCase {
    ProgressCounts counts;
    int stars;
    bool oftenWrong;
};

class StarRule : public ::testing::TestWithParam<StarCase> {};

TEST_P(StarRule, StarsAndTheOftenWrongMark) {
    EXPECT_EQ(ProgressRecord::stars(GetParam().counts), GetParam().stars);
    EXPECT_EQ(ProgressRecord::oftenWrong(GetParam().counts), GetParam().oftenWrong);
}

// The counts stand in the order right, wrong, first try. The cases sit close to the edges of the
// often-wrong mark: 2 wrong against 1 right is too few, 3 against 4 is outnumbered, 9 against 9 is
// a tie, and 4 against 3 earns it.
INSTANTIATE_TEST_SUITE_P(Counts, StarRule,
                         ::testing::Values(StarCase{{0, 0, 0}, 0, false},     // never written
                                           StarCase{{0, 5, 0}, 0, true},      // only ever wrong
                                           StarCase{{1, 2, 0}, 1, false},     // right after misses
                                           StarCase{{4, 3, 0}, 1, false},     // wrong 3, right more often
                                           StarCase{{3, 4, 1}, 2, true},      // right at once one visit
                                           StarCase{{3, 0, 2}, 2, false},
                                           StarCase{{3, 0, 3}, 3, false},     // at once on three visits
                                           StarCase{{9, 9, 7}, 3, false}));

TEST_F(Progress, TheLastSevenDaysKeepTheirOwnCounts) {
    day = 100;
    record.countWritten();
    record.countWritten();
    day = 103;
    record.countWritten();
    // Index 6 is today and index 0 is six days ago. On day 103 the window is 97 to 103, so day 100
    // lands at index 3.
    EXPECT_EQ(record.lastSevenDays(), (std::array<int, 7>{0, 0, 0, 2, 0, 0, 1}));
    day = 106;
    // The window is now 100 to 106: day 100 is at its oldest place, index 0, and day 103 has moved
    // to index 3.
    EXPECT_EQ(record.lastSevenDays(), (std::array<int, 7>{2, 0, 0, 1, 0, 0, 0}));
    day = 107;  // day 100 is eight days ago now, and its slot is day 107's
    EXPECT_EQ(record.lastSevenDays(), (std::array<int, 7>{0, 0, 1, 0, 0, 0, 0}));
    record.countWritten();
    // Days 100 and 107 share a slot, so the first count of the new day must start it again at 1;
    // adding to what was there would give 3.
    EXPECT_EQ(record.lastSevenDays(), (std::array<int, 7>{0, 0, 1, 0, 0, 0, 1})) << "the old day's 2 is not added";
    day = 150;
    EXPECT_EQ(record.lastSevenDays(), (std::array<int, 7>{})) << "weeks later nothing is recent";
}

TEST_F(Progress, CountersStopAtTheirLimit) {
    store.setInteger("progress.D7.right", ProgressRecord::kMaxCount - 1);
    record.countVerdict("D7", true, false);
    // The first call reached the limit exactly; this one must leave it there.
    record.countVerdict("D7", true, false);
    EXPECT_EQ(record.counts("D7").right, ProgressRecord::kMaxCount);
    // Adding one to this value before limiting it would overflow a signed int.
    store.setInteger("progress.D7.wrong", INT_MAX);
    record.countVerdict("D7", false, false);
    // Read from the store rather than through `counts`, so it checks the value written back and
    // not merely one limited on reading.
    EXPECT_EQ(store.getInteger("progress.D7.wrong", 0), ProgressRecord::kMaxCount) << "never wraps round";
}

TEST_F(Progress, NonsenseInTheStoreReadsAsNothingOrTheLimit) {
    store.setInteger("progress.U1.right", -40);
    store.setInteger("progress.U1.first", INT_MAX);
    const ProgressCounts a = record.counts("U1");
    EXPECT_EQ(a.right, 0);
    EXPECT_EQ(a.firstTry, ProgressRecord::kMaxCount);
    // Counting starts from the 0 that was read, not from the stored -40, which would give -39.
    record.countVerdict("U1", true, false);
    EXPECT_EQ(record.counts("U1").right, 1) << "counting on from nothing";
}

TEST_F(Progress, ClearLeavesNothingWrittenAndWritesOnlyWhatHeldSomething) {
    record.countVerdict("U1", true, true);
    record.countVerdict("W4-8", false, false);
    record.countWritten();
    record.clear();
    EXPECT_EQ(record.counts("U1").right, 0);
    EXPECT_EQ(record.counts("U1").firstTry, 0);
    EXPECT_EQ(record.counts("W4-8").wrong, 0);
    EXPECT_EQ(record.lastSevenDays(), (std::array<int, 7>{}));
}

// A folder of its own under the test's temporary folder.
std::string freshFolder(const std::string& name) {
    // The process id keeps test runs going on at the same time out of each other's folders.
    const std::string folder = ::testing::TempDir() + "progress_" + name + "_" + std::to_string(getpid());
    std::system(("rm -rf '" + folder + "'").c_str());
    return folder;
}

TEST(ProgressOnFile, ADamagedStoreReadsAsNothingWrittenAndCountsAfresh) {
    const std::string folder = freshFolder("damaged");
    {
        // The inner block ends this object's life before the file is overwritten underneath it.
        kapur::FilePreferences prefs(folder);
        ProgressRecord(prefs).countVerdict("U3", true, true);
    }
    { std::ofstream(folder + "/prefs.txt", std::ios::trunc) << "progress.U3.right=\x01\x02\nno equals sign here\n"; }
    kapur::FilePreferences prefs(folder);
    ASSERT_EQ(prefs.opened(), kapur::FilePreferences::Opened::Damaged);
    ProgressRecord record(prefs);
    EXPECT_EQ(record.counts("U3").right, 0);
    record.countVerdict("U3", true, false);
    // A new object on the same folder has to load the file, so this shows that the count reached
    // the disk.
    EXPECT_EQ(kapur::FilePreferences(folder).getInteger("progress.U3.right", 0), 1);
}

// A child process counts verdicts without end and is killed at some moment of a write; the
// store it leaves is whole, and every count is at least what it was before it started.
TEST(ProgressOnFile, AKillInTheMiddleOfAWriteNeverTakesACountBack) {
    const std::string folder = freshFolder("killed");
    // A fixed day keeps every written count in today's slot, index 6. The forked child inherits
    // this clock.
    ProgressRecord::setClock([] { return 20454; });
    {
        kapur::FilePreferences prefs(folder);
        ProgressRecord record(prefs);
        for (int i = 0; i < 3; ++i) {
            record.countVerdict("D1", true, true);
            record.countVerdict("D1", false, false);
            record.countWritten();
        }
    }
    for (int round = 0; round < 4; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            kapur::FilePreferences prefs(folder);
            ProgressRecord record(prefs);
            // Left only by the kill, so the child never runs on into the parent's checks.
            for (;;) {
                record.countVerdict("D1", true, true);
                record.countVerdict("D1", false, false);
                record.countWritten();
            }
        }
        // Waits of 20, 33, 46 and 59 ms, so that the kill falls at a different moment in each
        // round.
        usleep(useconds_t(20000 + 13000 * round));
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is really gone; before that it could still be writing while the
        // parent opens the folder.
        waitpid(child, &status, 0);

        kapur::FilePreferences prefs(folder);
        EXPECT_NE(prefs.opened(), kapur::FilePreferences::Opened::Damaged) << "round " << round;
        const ProgressCounts counts = ProgressRecord(prefs).counts("D1");
        // The floor is the 3 counted at the start plus one added by the parent after each earlier
        // round. The child adds an unknown number more, so only a lower bound can be checked.
        EXPECT_GE(counts.right, 3 + round);
        EXPECT_GE(counts.firstTry, 3 + round);
        EXPECT_GE(counts.wrong, 3 + round);
        EXPECT_GE(ProgressRecord(prefs).lastSevenDays()[6], 3 + round);
        // Next round starts from here: one more of each, so the floor rises by one.
        ProgressRecord(prefs).countVerdict("D1", true, true);
        ProgressRecord(prefs).countVerdict("D1", false, false);
        ProgressRecord(prefs).countWritten();
    }
    // A plain TEST has no TearDown, so the shared clock is put back by hand.
    ProgressRecord::setClock(nullptr);
}

}  // namespace

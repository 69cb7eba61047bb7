// A child process counts "used1" up as fast as it can and is killed with SIGKILL at random
// moments. After every kill the file must read whole and the counter must not have gone back.
// Rounds: MENULIS_KILL_ROUNDS (default 300); seed: MENULIS_KILL_SEED (default: random, printed).
//   MENULIS_KILL_ROUNDS=2000 ./store_tests --gtest_filter='*Kill*'
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <thread>

#include "kapur/file_preferences.h"
#include "temporary_folder.h"

namespace {

using kapur::FilePreferences;

unsigned long environmentNumber(const char* name, unsigned long fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtoul(text, nullptr, 10) : fallback;
}

[[noreturn]] void countForever(const std::string& folder) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlive a test that died
    FilePreferences store(folder);
    for (;;) store.setInteger("used1", store.getInteger("used1", 0) + 1);
}

TEST(FilePreferencesKill, ACounterKilledAtRandomMomentsNeverBreaksNorGoesBack) {
    const unsigned long rounds = environmentNumber("MENULIS_KILL_ROUNDS", 300);
    const unsigned long seed = environmentNumber("MENULIS_KILL_SEED", std::random_device{}());
    std::printf("kill rounds %lu, seed %lu (MENULIS_KILL_SEED repeats a run)\n", rounds, seed);
    std::mt19937 generator{unsigned(seed)};
    // Up to 25 ms of life: sometimes before the first write ends, mostly in the middle of one.
    std::uniform_int_distribution<int> lifeMicroseconds(0, 25000);

    TemporaryFolder folder;
    int last = 0;
    unsigned long roundsThatWrote = 0;
    for (unsigned long round = 0; round < rounds; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) countForever(folder.path());
        std::this_thread::sleep_for(std::chrono::microseconds(lifeMicroseconds(generator)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the counting child stopped by itself in round " << round;

        FilePreferences store(folder.path());
        ASSERT_NE(store.opened(), FilePreferences::Opened::Damaged) << "round " << round;
        if (last > 0) {
            ASSERT_EQ(store.opened(), FilePreferences::Opened::Loaded) << "round " << round;
        }
        const int now = store.getInteger("used1", 0);
        ASSERT_GE(now, last) << "round " << round;
        if (now > last) ++roundsThatWrote;
        last = now;
    }
    std::printf("counter reached %d; %lu of %lu rounds got a write through\n", last, roundsThatWrote, rounds);
    EXPECT_GT(last, 0) << "no child ever finished a write: the test proved nothing";
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        EXPECT_EQ(entry.path().filename().string().find(".damaged"), std::string::npos);
}

}  // namespace

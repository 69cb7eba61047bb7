// Random input for minutes of simulated play, on every screen there is: no crash, and in the
// sanitizer build no sanitizer report and no leak (either makes the program exit non-zero).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "menulis_process.h"
#include "RunnerHooks.h"

namespace {

// Seconds of the last trace line (the game may have ended itself before the script did).
double lastTime(const std::string& trace) {
    const size_t end = trace.find_last_not_of('\n');
    if (end == std::string::npos) return 0;
    const size_t start = trace.rfind('\n', end);
    return std::atof(trace.c_str() + (start == std::string::npos ? 0 : start + 1));
}

void expectCleanRun(const ProgramRun& run, const std::string& what) {
    EXPECT_EQ(run.exitCode, 0) << what << "\n" << run.err.substr(0, 4000);
    for (const char* report : {"AddressSanitizer", "LeakSanitizer", "runtime error:"}) {
        EXPECT_EQ(run.err.find(report), std::string::npos) << what << "\n" << run.err.substr(0, 4000);
    }
}

// Plays `prefix` and then the monkey, run after run with new seeds (the monkey may leave the
// game through the farewell), until `seconds` of monkey play have gone by. Returns them.
// Every run's trace must show the scene `reached` (when not empty).
double playMonkey(const std::string& what, const std::string& prefix, double prefixSeconds,
                  double seconds, const std::string& reached) {
    double played = 0;
    for (unsigned seed = 1; played < seconds && seed <= 300; ++seed) {
        ScratchFolder folder;
        const std::string script = prefix + "monkey " + std::to_string(int(seconds * 10)) + " " +
                                   std::to_string(std::hash<std::string>{}(what) % 100000 + seed) + "\n";
        const ProgramRun run = runMenulis({"--headless", "--trace", "trace.txt", "--data-dir", "data"},
                                          script, folder.path());
        expectCleanRun(run, what + ", seed " + std::to_string(seed));
        const std::string trace = readFile(folder.file("trace.txt"));
        if (!reached.empty()) {
            EXPECT_NE(trace.find(" scene " + reached + "\n"), std::string::npos) << what;
        }
        if (::testing::Test::HasFailure()) break;
        played += std::max(0.0, lastTime(trace) - prefixSeconds);
    }
    return played;
}

class MonkeyOnScene : public ::testing::TestWithParam<std::string> {};

TEST_P(MonkeyOnScene, OneMinuteOfRandomInput) {
    const double played = playMonkey(GetParam(), "wait 6\ngoto " + GetParam() + "\n", 6, 60, GetParam());
    EXPECT_GE(played, 60.0);
}

std::vector<std::string> sceneNames() {
    std::vector<std::string> names;
    for (const SceneEntry& entry : gameScenes()) names.push_back(entry.className);
    return names;
}

INSTANTIATE_TEST_SUITE_P(EveryScene, MonkeyOnScene, ::testing::ValuesIn(sceneNames()),
                         [](const ::testing::TestParamInfo<std::string>& scene) { return scene.param; });

TEST(MonkeyFromLaunch, TenMinutesOfPlay) {
    EXPECT_GE(playMonkey("launch", "", 0, 600, "SceneMenu"), 600.0);
}

}  // namespace

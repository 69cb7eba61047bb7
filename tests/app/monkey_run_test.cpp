// Random input for minutes of simulated play, on every screen there is: no crash, and in the
// sanitizer build no sanitizer report and no leak (either makes the program exit non-zero).
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "menulis_process.h"
#include "scene_table.h"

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

class MonkeyOnScene : public ::testing::TestWithParam<std::string> {};

TEST_P(MonkeyOnScene, OneMinuteOfRandomInput) {
    ScratchFolder folder;
    const std::string script = "wait 6\ngoto " + GetParam() + "\nmonkey 600 " +
                               std::to_string(std::hash<std::string>{}(GetParam()) % 100000) + "\n";
    const ProgramRun run = runMenulis({"--headless", "--trace", "trace.txt", "--data-dir", "data"},
                                      script, folder.path());
    expectCleanRun(run, GetParam());
    EXPECT_NE(readFile(folder.file("trace.txt")).find("scene " + GetParam()), std::string::npos);
}

std::vector<std::string> sceneNames() {
    std::vector<std::string> names;
    for (const runner::SceneEntry& entry : runner::sceneTable()) names.push_back(entry.className);
    return names;
}

INSTANTIATE_TEST_SUITE_P(EveryScene, MonkeyOnScene, ::testing::ValuesIn(sceneNames()),
                         [](const ::testing::TestParamInfo<std::string>& scene) { return scene.param; });

// From the launch, run after run (the monkey may leave the game through the farewell), until
// ten minutes of play have gone by.
TEST(MonkeyFromLaunch, TenMinutesOfPlay) {
    double played = 0;
    int runs = 0;
    for (unsigned seed = 1; played < 600 && seed <= 200; ++seed) {
        ScratchFolder folder;
        const ProgramRun run =
            runMenulis({"--headless", "--trace", "trace.txt", "--data-dir", "data"},
                       "monkey 6000 " + std::to_string(seed) + "\n", folder.path());
        expectCleanRun(run, "seed " + std::to_string(seed));
        if (::testing::Test::HasFailure()) return;
        played += lastTime(readFile(folder.file("trace.txt")));
        ++runs;
    }
    EXPECT_GE(played, 600.0) << "in " << runs << " runs";
    std::cout << "played " << played << " s in " << runs << " runs\n";
}

}  // namespace

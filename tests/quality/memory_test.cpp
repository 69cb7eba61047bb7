// Resident and texture memory after visiting every screen once and after many rounds more:
// within the phone's budget, and nothing that grows per visit. Resident memory is measured
// with the renderer off (the software rasteriser keeps textures in this process, where a
// phone's GPU would not); texture memory with the GL renderer on.
// Rounds: MENULIS_MEMORY_ROUNDS (default 5 without drawing, 4 with; tools/endurance.sh: 20).
#include <gtest/gtest.h>

#include <algorithm>

#include "busy_moments.h"
#include "quality_env.h"

namespace {

constexpr long long kMiB = 1024 * 1024;
constexpr long long kTextureBudget = 64 * kMiB;
constexpr long long kResidentBudget = 150 * kMiB;
// Allocator slack and the sound and font caches settling; a leak of one scene per visit
// would pass this within a few rounds.
constexpr long long kResidentGrowthAllowed = 6 * kMiB;

struct Figures {
    long long resident = 0, texture = 0, mostTexture = 0;
    long long mostTextureOnMenu = 0;  // back on the menu after each round, the most of them
};

// Every screen for half a second (long enough to build and draw all it shows), back to the menu.
Figures visitEveryScreen(GameStage& stage, const std::vector<BusyMoment>& screens) {
    Figures figures;
    for (const BusyMoment& screen : screens) {
        EXPECT_TRUE(stage.enter(screen.sceneClass));
        stage.runSeconds(0.5);
        figures.mostTexture = std::max(figures.mostTexture, stage.stats().deviceBytes);
    }
    stage.enter("SceneMenu");
    stage.runSeconds(0.5);
    figures.resident = residentBytes();
    figures.texture = stage.stats().deviceBytes;
    return figures;
}

void visitRounds(GameStage::Drawing drawing, const std::vector<BusyMoment>& screens, long rounds, Figures& once,
                 Figures& last, long long* residentAtStart = nullptr) {
    GameStage stage(drawing);
    if (!stage.ok()) GTEST_SKIP() << "no GL context: " << stage.error();
    if (residentAtStart) *residentAtStart = residentBytes();
    once = visitEveryScreen(stage, screens);
    last = once;
    long long mostTexture = once.mostTexture, mostOnMenu = once.texture;
    for (long round = 1; round < rounds; ++round) {
        last = visitEveryScreen(stage, screens);
        mostTexture = std::max(mostTexture, last.mostTexture);
        mostOnMenu = std::max(mostOnMenu, last.texture);
    }
    last.mostTexture = mostTexture;
    last.mostTextureOnMenu = mostOnMenu;
}

TEST(Memory, ResidentMemoryStaysWithinBudgetAndDoesNotGrowWithVisits) {
    const long rounds = environmentCount("MENULIS_MEMORY_ROUNDS", 5);
    Figures once, last;
    visitRounds(GameStage::Drawing::Off, oneMomentPerScreen(), rounds, once, last);
    std::printf("resident: %lld MiB after 1 round, %lld MiB after %ld rounds\n", once.resident / kMiB,
                last.resident / kMiB, rounds);
    EXPECT_LE(last.resident, kResidentBudget);
    EXPECT_LE(last.resident - once.resident, kResidentGrowthAllowed) << "resident memory grew with the visits";
}

TEST(Memory, TextureMemoryStaysWithinBudgetAndDoesNotGrowWithVisits) {
    const long rounds = std::min(environmentCount("MENULIS_MEMORY_ROUNDS", 4), 6L);
    // Every busy moment: the writing screens twice a round (at rest, then with a finger), which
    // is what once spread the menu's images over three atlas pages from the second round on.
    Figures once, last;
    long long residentAtStart = 0;
    visitRounds(GameStage::Drawing::On, busyMoments(), rounds, once, last, &residentAtStart);
    std::printf("textures: %lld MiB after 1 round, %lld MiB after %ld rounds (at most %lld MiB on the menu after "
                "any), at most %lld MiB on a screen\n",
                once.texture / kMiB, last.texture / kMiB, rounds, last.mostTextureOnMenu / kMiB,
                last.mostTexture / kMiB);
    // The software rasteriser keeps its textures and framebuffers in this process: shown, not
    // held to the budget, which is for the game's own memory.
    std::printf("resident with the GL renderer: %lld MiB with the context open, %lld MiB after 1 round, "
                "%lld MiB after %ld rounds\n",
                residentAtStart / kMiB, once.resident / kMiB, last.resident / kMiB, rounds);
    EXPECT_LE(last.mostTexture, kTextureBudget);
    EXPECT_LE(last.mostTextureOnMenu, once.texture) << "texture memory on the menu grew with the visits";
}

}  // namespace

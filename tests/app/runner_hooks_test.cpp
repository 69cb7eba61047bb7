// The game's hooks for the runner: every scene of the table is the class it is listed as, and
// `set` reaches exactly the selection it names.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "CustomVar.h"
#include "RunnerHooks.h"
#include "game_fixture.h"
#include "kapur/director.h"

namespace {

using RunnerHooks = GameFixture;

TEST_F(RunnerHooks, EverySceneOfTheTableBuildsTheClassItIsListedAs) {
    surfaceCreated();
    std::set<std::string> names;
    for (const SceneEntry& entry : gameScenes()) {
        EXPECT_TRUE(names.insert(entry.className).second) << entry.className << " is listed twice";
        EXPECT_EQ(findGameScene(entry.className), &entry);
        kapur::Director::get().replaceScene(entry.scene());
        runFrames(1);
        EXPECT_EQ(runningLayer(), entry.className);
    }
    EXPECT_EQ(findGameScene("SceneNowhere"), nullptr);
    EXPECT_EQ(findGameScene(""), nullptr);
}

TEST_F(RunnerHooks, SetSelectionChangesOnlyTheNamedSelection) {
    CustomVar::kategoriSelected = 1;
    CustomVar::abjad = 2;
    CustomVar::itemSelected = 3;
    EXPECT_FALSE(setSelection("score", 9));
    EXPECT_FALSE(setSelection("Abjad", 9)) << "names are exact";
    EXPECT_EQ(CustomVar::kategoriSelected, 1);
    EXPECT_EQ(CustomVar::abjad, 2);
    EXPECT_EQ(CustomVar::itemSelected, 3);
    for (const char* name : kSelectionNames) EXPECT_TRUE(isSelectionName(name)) << name;
    EXPECT_FALSE(isSelectionName("score"));
}

}  // namespace

// What every preferences store does alike: defaults, types, refused keys, the trace of a write.
#include <gtest/gtest.h>

#include <memory>

#include "kapur/file_preferences.h"
#include "kapur/memory_preferences.h"
#include "temporary_folder.h"
#include "trace_recorder.h"

namespace {

// Runs one set of checks against two implementations of the same interface. SetUp picks the store
// from the test parameter, and the tests then reach it only through the base pointer. GoogleTest
// builds a new fixture for each test and parameter, so each run starts with an empty store, its
// own folder and an empty trace.
enum class Store { Memory, File };

const char* nameOf(Store store) { return store == Store::Memory ? "Memory" : "File"; }
// GoogleTest finds this by argument-dependent lookup and prints the name in failure messages
// instead of raw bytes.
void PrintTo(Store store, std::ostream* out) { *out << nameOf(store); }

class PreferencesRules : public testing::TestWithParam<Store> {
protected:
    void SetUp() override {
        if (GetParam() == Store::Memory)
            store_.reset(new kapur::MemoryPreferences);
        else
            store_.reset(new kapur::FilePreferences(folder_.path()));
    }

    // Members are destroyed in reverse order: the store goes first, while its folder and the trace
    // sink still exist.
    TemporaryFolder folder_;
    test_support::TraceRecorder trace_;
    std::unique_ptr<kapur::Preferences> store_;
};

TEST_P(PreferencesRules, AbsentKeysReadAsTheirDefaults) {
    EXPECT_EQ(store_->getInteger("used1", 0), 0);
    EXPECT_EQ(store_->getInteger("used6", -4), -4);
    EXPECT_TRUE(store_->getBool("MUSIC", true));
    EXPECT_FALSE(store_->getBool("MUSIC", false));
}

TEST_P(PreferencesRules, ValuesReadBackWithTheirTypeAndRange) {
    // The smallest int is written as a subtraction because 2147483648 does not fit an int literal.
    const int cases[] = {0, 1, -1, 2147483647, -2147483647 - 1};
    for (int value : cases) {
        store_->setInteger("used3", value);
        // 99 is none of the cases, so a lost value cannot pass as a stored one.
        EXPECT_EQ(store_->getInteger("used3", 99), value);
    }
    store_->setBool("MUSIC", false);
    EXPECT_FALSE(store_->getBool("MUSIC", true));
    // A key of the other type reads as the default rather than a reinterpreted value.
    EXPECT_EQ(store_->getInteger("MUSIC", 42), 42);
    EXPECT_TRUE(store_->getBool("used3", true));
    // Writing the other type replaces the value.
    store_->setInteger("MUSIC", 5);
    EXPECT_EQ(store_->getInteger("MUSIC", 0), 5);
}

TEST_P(PreferencesRules, EveryWriteIsTracedAsKeyAndValue) {
    store_->setInteger("used2", 3);
    store_->setBool("MUSIC", false);
    store_->setInteger("used2", -12);
    store_->setBool("MUSIC", true);
    EXPECT_EQ(trace_.of({"prefs"}), (std::vector<std::string>{"prefs used2 3", "prefs MUSIC false",
                                                               "prefs used2 -12", "prefs MUSIC true"}));
}

TEST_P(PreferencesRules, KeysThatCannotBeStoredAreRefusedAndLogged) {
    // The explicit length 4 keeps the NUL in the key; without it the string would end at "nul".
    for (const std::string& key : {std::string(""), std::string("a=b"), std::string("two\nlines"),
                                  std::string("cr\r"), std::string("nul\0", 4)}) {
        store_->setInteger(key, 1);
        EXPECT_EQ(store_->getInteger(key, 0), 0);
    }
    EXPECT_TRUE(trace_.of({"prefs"}).empty());
    // One line per refused key, counted over the writes and the reads together.
    EXPECT_EQ(trace_.of({"log"}).size(), 5u);
    // Keys with blanks and other punctuation are fine.
    store_->setInteger("used 1: x", 8);
    EXPECT_EQ(store_->getInteger("used 1: x", 0), 8);
}

INSTANTIATE_TEST_SUITE_P(Stores, PreferencesRules, testing::Values(Store::Memory, Store::File),
                         [](const testing::TestParamInfo<Store>& tested) { return std::string(nameOf(tested.param)); });

}  // namespace

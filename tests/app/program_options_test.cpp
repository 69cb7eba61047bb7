/*
 * Feeds lists of words to the command-line parser and checks the options it fills in or the
 * message it gives. A helper turns each list into an argument array with the program's name in
 * front. Good lines are checked field by field, while bad ones run from a table that pairs the
 * words with a piece of the expected message.
 */
#include <gtest/gtest.h>

#include <vector>

#include "program_options.h"

namespace {

// `words` is a copy, so the insert leaves the caller's list alone. By convention argv[0] is the
// program's name, which puts the first option at index 1.
bool parse(std::vector<const char*> words, runner::ProgramOptions& options, std::string& error) {
    words.insert(words.begin(), "menulis");
    return runner::parseProgramOptions(int(words.size()), words.data(), options, error);
}

TEST(ProgramOptions, DefaultsAreAWindowOf1024x768) {
    runner::ProgramOptions options;
    std::string error;
    ASSERT_TRUE(parse({}, options, error));
    EXPECT_FALSE(options.headless);
    EXPECT_EQ(options.width, 1024);
    EXPECT_EQ(options.height, 768);
    // With no --script the program reads its standard input, which "-" stands for.
    EXPECT_EQ(options.scriptFile, "-");
    EXPECT_EQ(options.shotsDir, ".");
    // Empty means no --trace was given; a headless run then writes its trace to standard output.
    EXPECT_TRUE(options.traceFile.empty());
    EXPECT_TRUE(options.dataDir.empty());
}

TEST(ProgramOptions, HeadlessRunTakesItsOptions) {
    runner::ProgramOptions options;
    std::string error;
    ASSERT_TRUE(parse({"--headless", "--script", "s.txt", "--trace", "t.txt", "--shots", "out",
                       "--size", "800x600", "--data-dir", "d", "--assets", "a"},
                      options, error))
        << error;
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.scriptFile, "s.txt");
    EXPECT_EQ(options.traceFile, "t.txt");
    EXPECT_EQ(options.shotsDir, "out");
    EXPECT_EQ(options.width, 800);
    EXPECT_EQ(options.height, 600);
    EXPECT_EQ(options.dataDir, "d");
    EXPECT_EQ(options.assetDir, "a");
}

TEST(ProgramOptions, WindowRunTakesItsOptions) {
    runner::ProgramOptions options;
    std::string error;
    ASSERT_TRUE(parse({"--fullscreen", "--trace", "t", "--size", "640x480"}, options, error));
    EXPECT_TRUE(options.fullscreen);
    EXPECT_EQ(options.width, 640);
    // Parses into the options already filled above, so only `help` says something about this line.
    ASSERT_TRUE(parse({"--help"}, options, error));
    EXPECT_TRUE(options.help);
}

TEST(ProgramOptions, BadOptionsSayWhatIsWrong) {
    // The --size rows try what a lenient number reader would let through: text after the number, a
    // leading space, a sign, a hex prefix. 4294968320 is 2^32 + 1024, so cut to 32 bits it would
    // pass as a width of 1024. 16385 fits an int easily and is refused for its size alone.
    const struct {
        std::vector<const char*> words;
        const char* messagePart;
    } cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--size"}, "--size needs a value"},
        {{"--size", "800"}, "WIDTHxHEIGHT"},
        {{"--size", "0x600"}, "WIDTHxHEIGHT"},
        {{"--size", "800x600px"}, "WIDTHxHEIGHT"},
        {{"--size", "4294968320x768"}, "WIDTHxHEIGHT"},  // wrapped to 1024 once
        {{"--size", "16385x768"}, "WIDTHxHEIGHT"},
        {{"--size", "-800x600"}, "WIDTHxHEIGHT"},
        {{"--size", " 800x600"}, "WIDTHxHEIGHT"},
        {{"--size", "800x+600"}, "WIDTHxHEIGHT"},
        {{"--size", "0x10x768"}, "WIDTHxHEIGHT"},
        {{"--assets"}, "--assets needs a value"},
        {{"--trace"}, "needs a value"},
        {{"--headless", "--fullscreen"}, "--fullscreen"},
        {{"--script", "s.txt"}, "need --headless"},
    };
    for (const auto& c : cases) {
        runner::ProgramOptions options;
        std::string error;
        EXPECT_FALSE(parse(c.words, options, error)) << c.messagePart;
        // Only a part of the message is compared, so the wording around it may change.
        EXPECT_NE(error.find(c.messagePart), std::string::npos) << error;
    }
}

}  // namespace

/*
 * Feeds small scripts to parseScript, together with a file name for the messages and a predicate
 * that says which scene names exist. The result carries both commands and errors, and ok() is
 * checked before the commands are used. Valid text is checked field by field, either as a whole
 * script or one line at a time through parseOne, while bad lines sit in a table whose rows each
 * run as a separate test. The remaining tests cover number forms, odd bytes, several errors in one
 * script and scripts with nothing to run. Each test parses its own text, so they share no state
 * and can run in any order.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "script.h"

namespace {

using runner::CommandKind;
using runner::parseScript;

// Stands in for the game's scene list when a goto line is checked. Only these two names pass,
// which is why "goto SceneNowhere" in the error table fails.
bool knownScene(const std::string& name) { return name == "SceneMenu" || name == "SceneSplash"; }

// Uses EXPECT because gtest's ASSERT macros return without a value and so cannot be used in a
// function that returns one. After a failed parse the caller therefore still gets a command, a
// default one, instead of an index into an empty vector.
runner::ScriptCommand parseOne(const std::string& line) {
    const runner::ParsedScript script = parseScript(line, "t.txt", knownScene);
    EXPECT_TRUE(script.ok()) << line << ": " << (script.errors.empty() ? "" : script.errors[0]);
    EXPECT_EQ(script.commands.size(), 1u) << line;
    return script.commands.empty() ? runner::ScriptCommand{} : script.commands[0];
}

TEST(Script, ReadsEveryCommandWithItsArguments) {
    const std::string text =
        "# a comment line\n"
        "wait 5.5\n"
        "\n"
        "down 10 20.5\n"
        "move 11 21 3   # trailing comment\n"
        "up 12 22 3\r\n"
        "tap 512 384\n"
        "path 1.5 0 0 100 0 100 100\n"
        "back\n"
        "background\n"
        "foreground\n"
        "surface 800 600\n"
        "shot menu-open\n"
        "dump\n"
        "goto SceneMenu\n"
        "set abjad 7\n"
        "monkey 600 42\n";
    const runner::ParsedScript script = parseScript(text, "t.txt", knownScene);
    // The message after << is evaluated only when the assertion fails, so errors[0] is not touched
    // for a good script, whose error list is empty.
    ASSERT_TRUE(script.ok()) << script.errors[0];
    // Has to be fatal: the checks below index up to c[14].
    ASSERT_EQ(script.commands.size(), 15u);
    const auto& c = script.commands;
    EXPECT_EQ(c[0].kind, CommandKind::Wait);
    EXPECT_DOUBLE_EQ(c[0].seconds, 5.5);
    EXPECT_EQ(c[0].line, 2);
    EXPECT_EQ(c[1].kind, CommandKind::Down);
    EXPECT_EQ(c[1].line, 4);
    // The "down" line gives no id, so this pins the default of 0; "move" below passes 3
    // explicitly.
    EXPECT_EQ(c[1].touchId, 0);
    // at() throws on an empty list, so a parser that lost the point fails the test cleanly instead
    // of reading out of bounds.
    EXPECT_FLOAT_EQ(c[1].points.at(0).y, 20.5f);
    EXPECT_EQ(c[2].kind, CommandKind::Move);
    EXPECT_EQ(c[2].touchId, 3);
    EXPECT_EQ(c[3].kind, CommandKind::Up);
    EXPECT_EQ(c[4].kind, CommandKind::Tap);
    EXPECT_EQ(c[5].kind, CommandKind::Path);
    EXPECT_DOUBLE_EQ(c[5].seconds, 1.5);
    // The first number of a path is its duration and the rest pair up as X Y: 0 0, 100 0 and 100
    // 100 make three points.
    ASSERT_EQ(c[5].points.size(), 3u);
    EXPECT_FLOAT_EQ(c[5].points[2].x, 100.f);
    EXPECT_EQ(c[6].kind, CommandKind::Back);
    EXPECT_EQ(c[7].kind, CommandKind::Background);
    EXPECT_EQ(c[8].kind, CommandKind::Foreground);
    EXPECT_EQ(c[9].kind, CommandKind::Surface);
    EXPECT_EQ(c[9].width, 800);
    EXPECT_EQ(c[9].height, 600);
    EXPECT_EQ(c[10].kind, CommandKind::Shot);
    EXPECT_EQ(c[10].name, "menu-open");
    EXPECT_EQ(c[11].kind, CommandKind::Dump);
    EXPECT_EQ(c[12].kind, CommandKind::Goto);
    EXPECT_EQ(c[12].name, "SceneMenu");
    EXPECT_EQ(c[13].kind, CommandKind::Set);
    EXPECT_EQ(c[13].name, "abjad");
    EXPECT_EQ(c[13].value, 7);
    EXPECT_EQ(c[14].kind, CommandKind::Monkey);
    EXPECT_EQ(c[14].count, 600);
    EXPECT_EQ(c[14].seed, 42u);
}

TEST(Script, NegativeAndFractionalCoordinatesAreAllowed) {
    const runner::ScriptCommand c = parseOne("down -20 800.25 1");
    EXPECT_FLOAT_EQ(c.points.at(0).x, -20.f);
    EXPECT_FLOAT_EQ(c.points.at(0).y, 800.25f);
    // Whether a negative value is allowed depends on the name: -1 is good here, but "set hint -1"
    // is in the error table.
    EXPECT_EQ(parseOne("set kategoriSelected -1").value, -1);
    EXPECT_EQ(parseOne("set progress 0").name, "progress");
}

// Holds bare pointers, which is enough because the rows are built from string literals that live
// as long as the program.
struct BadLine {
    const char* line;
    const char* messagePart;
};

// Names the case by its line (the default would print the struct's pointers, which change from
// build to build and with them the test names ctest lists).
void PrintTo(const BadLine& bad, std::ostream* out) { *out << '"' << bad.line << '"'; }

class ScriptErrors : public ::testing::TestWithParam<BadLine> {};

TEST_P(ScriptErrors, AreReportedWithFileAndLine) {
    const BadLine bad = GetParam();
    const runner::ParsedScript script =
        parseScript(std::string("wait 1\n") + bad.line + "\n", "demo.txt", knownScene);
    ASSERT_EQ(script.errors.size(), 1u) << bad.line;
    // rfind with position 0 can match only at the start of the string, so a result of 0 means the
    // message begins with this prefix.
    EXPECT_EQ(script.errors[0].rfind("demo.txt:2: ", 0), 0u) << script.errors[0];
    EXPECT_NE(script.errors[0].find(bad.messagePart), std::string::npos) << script.errors[0];
}

// The second member is only a piece of the expected message, so wording around it may change
// freely. Rows cover unknown words (names are case-sensitive, hence "Wait"), wrong argument counts
// and bad values. "path 1 0 0 5" leaves a coordinate without a partner, and 99999999999 is beyond
// the 2147483647 that a 32-bit int can hold.
INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptErrors,
    ::testing::Values(BadLine{"jump 1 2", "unknown command 'jump'"},
                      BadLine{"Wait 1", "unknown command"},
                      BadLine{"wait", "usage: wait"},
                      BadLine{"wait -1", ">= 0"},
                      BadLine{"wait 1s", "'1s'"},
                      BadLine{"wait nan", "'nan'"},
                      BadLine{"down 1", "usage: down X Y [ID]"},
                      BadLine{"down 1 2 3 4", "usage: down"},
                      BadLine{"move x 2", "'x' is not a coordinate"},
                      BadLine{"up 1 2 -1", "touch id"},
                      BadLine{"up 1 2 1.5", "touch id"},
                      BadLine{"tap 1 2 0", "usage: tap"},
                      BadLine{"path 1 0 0", "two points or more"},
                      BadLine{"path 1 0 0 5", "two points or more"},
                      BadLine{"path 0 0 0 5 5", "> 0"},
                      BadLine{"back now", "takes no arguments"},
                      BadLine{"dump all", "takes no arguments"},
                      BadLine{"surface 0 600", "pixel sizes"},
                      BadLine{"surface 800", "usage: surface"},
                      BadLine{"shot", "usage: shot"},
                      BadLine{"shot a b", "usage: shot"},
                      BadLine{"goto SceneNowhere", "no scene class 'SceneNowhere'"},
                      BadLine{"set score 3", "not 'score'"},
                      BadLine{"set abjad x", "'x' is not an integer"},
                      BadLine{"set abjad 99999999999", "is not an integer"},
                      BadLine{"set demo 2", "set demo takes 0 (off) or 1 (on)"},
                      BadLine{"set hint -1", "set hint takes 0"},
                      BadLine{"set progress on", "'on' is not an integer"},
                      BadLine{"monkey 0 1", "count"},
                      BadLine{"monkey 10 -1", "seed"},
                      BadLine{"monkey 10", "usage: monkey"},
                      // Numbers are plain decimal: no hexadecimal, exponents or words for them.
                      BadLine{"wait 0x10", "'0x10'"},
                      BadLine{"wait 1e2", "'1e2'"},
                      BadLine{"wait inf", "'inf'"},
                      BadLine{"wait 1.2.3", "'1.2.3'"},
                      BadLine{"wait -", "'-'"},
                      BadLine{"tap 0x20 5", "'0x20' is not a coordinate"},
                      BadLine{"set abjad 0x3", "'0x3' is not an integer"},
                      BadLine{"monkey 1e3 1", "count"},
                      BadLine{"surface 8e2 600", "pixel sizes"}));

TEST(Script, PlainDecimalNumbersInEveryForm) {
    const runner::ParsedScript script =
        parseScript("wait +1\nwait .5\nwait 2.\nwait 007\ntap -1.25 +3\nset abjad -4\n", "s", knownScene);
    ASSERT_TRUE(script.ok()) << script.errors.front();
    ASSERT_EQ(script.commands.size(), 6u);
    // Exact comparison is fine in this test because the expected values, such as 0.5 and -1.25,
    // have exact binary forms.
    EXPECT_EQ(script.commands[0].seconds, 1);
    EXPECT_EQ(script.commands[1].seconds, 0.5);
    EXPECT_EQ(script.commands[2].seconds, 2);
    EXPECT_EQ(script.commands[3].seconds, 7);
    EXPECT_EQ(script.commands[4].points[0].x, -1.25f);
    EXPECT_EQ(script.commands[5].value, -4);
}

// Bytes a text file should not hold: a NUL ends no number, a byte-order mark starts no command,
// and a message shows a bad word escaped and cut short, never raw (no escape codes for the
// terminal, no megabytes of it).
TEST(Script, OddBytesAreSkippedOrShownEscapedAndShort) {
    // The length is needed: built from the bare literal, the string would end at the first NUL and
    // be a valid "wait 1". Six characters, two NULs and the newline make 9.
    const runner::ParsedScript nul = parseScript(std::string("wait 1\0\0\n", 9), "s", knownScene);
    ASSERT_EQ(nul.errors.size(), 1u);
    EXPECT_NE(nul.errors[0].find("'1\\x00\\x00'"), std::string::npos) << nul.errors[0];

    const runner::ParsedScript marked = parseScript("\xef\xbb\xbfwait 1\r\ntap 5 5\r\n", "s", knownScene);
    EXPECT_TRUE(marked.ok()) << marked.errors.front();
    EXPECT_EQ(marked.commands.size(), 2u);

    // The literal is split after \x07 because a hex escape takes every hex digit that follows, and
    // the b of "boom" is one.
    const runner::ParsedScript junk = parseScript("\x1b[2J\x07" "boom 1\n", "s", knownScene);
    ASSERT_EQ(junk.errors.size(), 1u);
    EXPECT_EQ(junk.errors[0], "s:1: unknown command '\\x1b[2J\\x07boom'");

    // Ten million nines plus the leading 1 and the trailing x make the 10000002 bytes that the
    // message must report, while the message itself stays under 200.
    const std::string huge(10 * 1000 * 1000, '9');
    const runner::ParsedScript longNumber = parseScript("wait 1" + huge + "x\n", "s", knownScene);
    ASSERT_EQ(longNumber.errors.size(), 1u);
    EXPECT_LT(longNumber.errors[0].size(), 200u);
    EXPECT_NE(longNumber.errors[0].find("(10000002 bytes, cut)"), std::string::npos) << longNumber.errors[0];
}

TEST(Script, EveryBadLineIsReportedAndNothingIsKept) {
    // The good third line lies between two bad ones, so the second error shows that parsing goes
    // on after the first and that the line count stays right.
    const runner::ParsedScript script =
        parseScript("wait 1\nfly\nwait 2\nwait x\n", "s", knownScene);
    ASSERT_EQ(script.errors.size(), 2u);
    EXPECT_EQ(script.errors[0].rfind("s:2: ", 0), 0u);
    EXPECT_EQ(script.errors[1].rfind("s:4: ", 0), 0u);
    EXPECT_FALSE(script.ok());
}

TEST(Script, EmptyAndCommentOnlyScriptsHaveNoCommands) {
    for (const char* text : {"", "\n\n", "# nothing\n   # indented\n", "   \t \n"}) {
        const runner::ParsedScript script = parseScript(text, "s", knownScene);
        EXPECT_TRUE(script.ok()) << text;
        EXPECT_TRUE(script.commands.empty()) << text;
    }
}

}  // namespace

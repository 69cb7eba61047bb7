// The runner's solve and scribble in the real writing scenes on the built art: every character
// of every scene traced right and then wrong, the touches a careful child makes, and the script
// errors when there is nothing to trace.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "CharacterTables.h"
#include "CustomVar.h"
#include "RunnerHooks.h"
#include "WordTable.h"
#include "headless_runner.h"
#include "kapur/assets.h"
#include "kapur/director.h"
#include "kapur/scene.h"
#include "menulis_process.h"
#include "script.h"
#include "touch_recorder.h"

namespace {

// One solve or scribble as the trace shows it, with the verdict that followed.
struct TracedCharacter {
    std::string command;  // "solve" or "scribble"
    std::string table;    // "uppercase", "lowercase", "digits", "word"
    int number = -1;
    char verdict = '?';   // 'R' star, 'W' salah, '?' none before the next trace
};

// Walks the trace once. A solve or scribble log line opens a new entry, and the effect lines after
// it are read as that entry's verdict until one is found. A trace with no such line gives an empty
// list.
std::vector<TracedCharacter> tracedCharacters(const std::string& trace) {
    std::vector<TracedCharacter> out;
    std::istringstream lines(trace);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string time, kind, what;
        words >> time >> kind >> what;
        // In "1.000 log solve ScenePlay02MenulisHurufBesar uppercase 5 E" the first three words
        // are the time, the kind and the command; the scene is read only to step over it, then
        // come table and number. The E is left unread.
        if (kind == "log" && (what == "solve" || what == "scribble")) {
            TracedCharacter traced;
            std::string scene;
            traced.command = what;
            words >> scene >> traced.table >> traced.number;
            out.push_back(traced);
        } else if (kind == "effect" && !out.empty() && out.back().verdict == '?') {
            // Other sounds, such as the spoken letter name, leave the verdict at '?', so a star or
            // salah further on still counts. Once set, the verdict is not overwritten, because the
            // branch asks for '?'.
            if (what == "sfx/star.ogg") out.back().verdict = 'R';
            if (what == "sfx/salah.ogg") out.back().verdict = 'W';
        }
    }
    return out;
}

using test_support::TouchRecorder;

// Each test gets its own runner, scratch folder, data folder and trace file. A test drives the
// runner with run() and then judges it by the trace, the runner's error and frame count, or the
// touches a recorder saw.
class SolveInScenes : public ::testing::Test {
protected:
    void SetUp() override {
        // The asset root is global and some tests below point it at a folder of their own without
        // putting it back, so it has to be set again before every test.
        kapur::setAssetRoot(MENULIS_ASSET_DIR);
        options.headless = true;
        options.scriptFile = "t.txt";
        options.dataDir = folder.file("data");
        trace = std::fopen(folder.file("trace.txt").c_str(), "w");
        // A fatal failure here skips the test body, but TearDown still runs, which is why it
        // checks trace before closing it.
        ASSERT_NE(trace, nullptr);
        runner = std::make_unique<runner::HeadlessRunner>(options, trace, stderr);
        runner->launch();
    }
    void TearDown() override {
        // The runner was given the raw trace pointer, so it goes first; closing the file before it
        // would leave it with a dead FILE*.
        runner.reset();
        if (trace) std::fclose(trace);
    }

    // Runs the lines as one script would, stopping at a script error.
    void run(const std::string& text) {
        // The callback accepts any string it is asked about. Line numbers in error messages start
        // again at 1 with every call of run(), since each text is parsed as a whole script named
        // t.txt.
        const runner::ParsedScript script =
            runner::parseScript(text, "t.txt", [](const std::string&) { return true; });
        // The message is built only when the check fails, so front() is not called on an empty
        // list. A failure here returns from run() alone and the calling test goes on.
        ASSERT_TRUE(script.ok()) << script.errors.front();
        for (const runner::ScriptCommand& command : script.commands) {
            // Checked before each command, so a call of run() made after an earlier script error
            // executes nothing at all.
            if (!runner->scriptError().empty()) break;
            runner->execute(command);
        }
    }
    std::vector<TracedCharacter> traced() {
        // The runner writes through a buffered FILE* while readFile opens the path separately;
        // without the flush the last lines could be missing.
        std::fflush(trace);
        return tracedCharacters(readFile(folder.file("trace.txt")));
    }
    std::string traceText() {
        std::fflush(trace);
        return readFile(folder.file("trace.txt"));
    }
    // Call this only once the scene to be watched is running: the recorder joins whatever scene is
    // current and sees no touches made before that. The returned pointer is good only while that
    // scene lives, so read it before any goto.
    TouchRecorder* recordTouches() {
        auto* recorder = new TouchRecorder(*runner);
        recorder->init();
        recorder->setTouchEnabled(true);
        kapur::Director::get().getRunningScene()->addChild(recorder, 100);
        recorder->release();  // the scene holds it now
        return recorder;
    }

    ScratchFolder folder;
    std::FILE* trace = nullptr;
    runner::ProgramOptions options;
    std::unique_ptr<runner::HeadlessRunner> runner;
};

std::string repeated(const std::string& lines, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += lines;
    return out;
}

// Each character once scribbled (wrong, so it comes back) and once solved (right, so the scene
// moves on): the characters in order, each twice, verdicts wrong then right.
void expectScribbledThenSolved(const std::vector<TracedCharacter>& traced, const std::string& table,
                               const std::vector<int>& numbers) {
    // Two traces per character, so 26 letters need 52. The check is fatal because the loop indexes
    // up to 2 * i + 1.
    ASSERT_EQ(traced.size(), 2 * numbers.size());
    for (size_t i = 0; i < numbers.size(); ++i) {
        // For the fourth character, i = 3, the scribble is entry 6 and the solve entry 7. Both
        // must carry the same number, which shows that a wrong tracing brings the same character
        // back.
        const TracedCharacter& wrong = traced[2 * i];
        const TracedCharacter& right = traced[2 * i + 1];
        EXPECT_EQ(wrong.table, table);
        EXPECT_EQ(wrong.number, numbers[i]);
        EXPECT_EQ(wrong.command, "scribble");
        EXPECT_EQ(wrong.verdict, 'W') << table << " " << numbers[i] << " scribbled";
        EXPECT_EQ(right.number, numbers[i]);
        EXPECT_EQ(right.command, "solve");
        EXPECT_EQ(right.verdict, 'R') << table << " " << numbers[i] << " solved";
    }
}

// Both ends are included: (0, 9) gives ten numbers. A first above last gives an empty list.
std::vector<int> numbersFrom(int first, int last) {
    std::vector<int> numbers;
    for (int n = first; n <= last; ++n) numbers.push_back(n);
    return numbers;
}

TEST_F(SolveInScenes, EveryUppercaseLetter) {
    // One scribble and solve pair per letter, with no waits between: each command waits by itself
    // until the scene takes a stroke. The closing wait leaves time for what follows Z's verdict
    // before abjad is read.
    run("set abjad 1\ngoto ScenePlay02MenulisHurufBesar\n" + repeated("scribble\nsolve\n", 26) + "wait 3\n");
    ASSERT_EQ(runner->scriptError(), "");
    expectScribbledThenSolved(traced(), "uppercase", numbersFrom(1, 26));
    EXPECT_EQ(CustomVar::abjad, 1) << "after Z comes A";
}

TEST_F(SolveInScenes, EveryLowercaseLetter) {
    run("set abjad 1\ngoto ScenePlay03MenulisHurufKecil\n" + repeated("scribble\nsolve\n", 26) + "wait 3\n");
    ASSERT_EQ(runner->scriptError(), "");
    expectScribbledThenSolved(traced(), "lowercase", numbersFrom(1, 26));
}

// No set command is needed: the digit scene starts at 0 by itself, and after the 9 it goes on to
// its result scene.
TEST_F(SolveInScenes, EveryDigitIntoTheKeypadPlay) {
    run("goto ScenePlay01MenulisAngka\n" + repeated("scribble\nsolve\n", 10) + "wait 3\n");
    ASSERT_EQ(runner->scriptError(), "");
    expectScribbledThenSolved(traced(), "digits", numbersFrom(0, 9));
    // The newline at the end and the space in front make this match the whole scene name on a
    // scene line, so the writing scene, whose name is the beginning of this one, cannot satisfy
    // it.
    EXPECT_NE(traceText().find(" scene ScenePlay01MenulisAngkaHasil\n"), std::string::npos);
}

// All words of the three categories go into one long script, and the letters expected from it are
// collected in the same loop, so that both lists have the same order.
TEST_F(SolveInScenes, EveryWordToItsEnd) {
    std::string script;
    std::vector<int> letters;
    std::vector<const WordEntry*> words;
    for (int category : {CustomVar::VAR_MENULIS_WARNA, CustomVar::VAR_MENULIS_BUAH, CustomVar::VAR_MENULIS_HEWAN}) {
        for (int item = 1; item <= wordCount(category); ++item) {
            const WordEntry* word = findWord(category, item);
            ASSERT_NE(word, nullptr);
            words.push_back(word);
            // Items count from 1. A three-letter word such as dog adds its two set lines, the
            // goto, three scribble and solve pairs, and a wait in which the word can finish before
            // the next goto leaves the scene.
            script += "set kategoriSelected " + std::to_string(category) + "\nset itemSelected " +
                      std::to_string(item) + "\ngoto ScenePlayMenulis\n" +
                      repeated("scribble\nsolve\n", word->length()) + "wait 3\n";
            for (int i = 0; i < word->length(); ++i) letters.push_back(word->letter(i));
        }
    }
    run(script);
    ASSERT_EQ(runner->scriptError(), "");
    expectScribbledThenSolved(traced(), "word", letters);
    // Each finished word speaks the item's name.
    const std::string text = traceText();
    size_t at = 0;
    for (const WordEntry* word : words) {
        // The search starts from the previous word's match, so the sounds have to come in the
        // order the words were written, not just somewhere in the trace.
        at = text.find(std::string(" effect ") + word->itemSound + ".ogg\n", at);
        ASSERT_NE(at, std::string::npos) << word->word << " was not finished";
    }
}

TEST_F(SolveInScenes, StartsTheFrameTheCharacterIsSetUp) {
    // Straight after goto: solve waits through the 1 s opening, and its trace line comes in the
    // frame that speaks the letter's name.
    run("set abjad 5\ngoto ScenePlay02MenulisHurufBesar\nsolve\n");
    const std::string text = traceText();
    const size_t name = text.find(" effect sfx/huruf5.ogg\n");
    const size_t solve = text.find(" log solve ScenePlay02MenulisHurufBesar uppercase 5 E\n");
    ASSERT_NE(name, std::string::npos);
    ASSERT_NE(solve, std::string::npos);
    // The position given is that of the space after the time, so the text between the newline
    // before it and the space is the time itself. On the very first line rfind gives npos, and the
    // unsigned arithmetic wraps to start 0 and length at, which is still right. The position must
    // be a real match, hence the fatal checks above.
    const auto timeOfLine = [&](size_t at) { return text.substr(text.rfind('\n', at) + 1, at - text.rfind('\n', at) - 1); };
    // At 60 frames a second neighbouring frames lie about 0.017 s apart, so equal times to three
    // decimals mean the same frame.
    EXPECT_EQ(timeOfLine(solve), timeOfLine(name));
    EXPECT_EQ(timeOfLine(solve), "1.000");
}

TEST_F(SolveInScenes, TracesInTheSceneAGotoJustAskedFor) {
    // The uppercase scene is ready for A when goto asks for digit writing: the switch comes at
    // the next frame, and solve must trace the 0 there, not the A that is about to go.
    run("set abjad 1\ngoto ScenePlay02MenulisHurufBesar\nwait 2\ngoto ScenePlay01MenulisAngka\nsolve\nwait 1\n");
    ASSERT_EQ(runner->scriptError(), "");
    const std::vector<TracedCharacter> t = traced();
    // Exactly one trace: a second entry would mean the old A had been traced as well.
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].table, "digits");
    EXPECT_EQ(t[0].number, 0);
    EXPECT_EQ(t[0].verdict, 'R');
}

// One touch per stroke, one sample per frame, short lifts, the whole character in the time
// asked for; each stroke begins at its start marker.
struct PaceCase {
    const char* name;
    const char* setup;
    const char* command;
    // The lookup function of the table the scene draws from; the test takes the expected start
    // markers and stroke count from the record it returns.
    const CharacterRecord& (*table)(int);
    int number;
    // The time the command asks for, or 2.5 where the command names none.
    double seconds;
};

// SolveInScenes already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class SolvePace : public SolveInScenes, public ::testing::WithParamInterface<PaceCase> {};

TEST_P(SolvePace, OneTouchPerStrokeOneSamplePerFrame) {
    const PaceCase& c = GetParam();
    // The longest opening among the writing scenes here is about 4 s. The wait also lets the goto
    // take effect, so that the recorder below joins the writing scene and not the one before it.
    run(std::string(c.setup) + "wait 6\n");  // past every opening
    TouchRecorder* recorder = recordTouches();
    // Taken after the recorder is in place and just before the command, so that the first touch
    // can be required on the very next frame.
    const long long before = runner->frame();
    run(c.command);
    ASSERT_EQ(runner->scriptError(), "");
    const CharacterRecord& record = c.table(c.number);
    const auto& seen = recorder->seen;
    ASSERT_FALSE(seen.empty());

    int touches = 0;
    // rfind with position 0 looks only at the start of the text, so this asks whether the command
    // begins with the word.
    const bool scribble = std::string(c.command).rfind("scribble", 0) == 0;
    for (size_t i = 0; i < seen.size(); ++i) {
        if (seen[i].phase == 'b') {
            // touches is the number of strokes begun so far and therefore also the index, from 0,
            // of the stroke that begins here.
            const kapur::Vec2 marker = record.startMarkers[touches];
            const float fromMarker = std::hypot(seen[i].at.x - marker.x, seen[i].at.y - marker.y);
            // The same 40 units part the two commands: solve has to start within that distance of
            // the marker, scribble outside it.
            if (scribble) {
                EXPECT_GT(fromMarker, 40) << "scribbled stroke " << touches + 1 << " begins on its start marker";
            } else {
                EXPECT_LT(fromMarker, 40) << "stroke " << touches + 1 << " begins away from its start marker";
            }
            if (touches > 0) {
                // Counted from the end of one stroke to the start of the next. At least 2 means
                // that one whole frame passes with no touch down; 13 frames are a little over 0.2
                // s.
                const long long lift = seen[i].frame - seen[i - 1].frame;
                EXPECT_GE(lift, 2) << "the finger is lifted between strokes";
                EXPECT_LE(lift, 13);
            }
            ++touches;
        } else {
            // The first sample has to be a touch going down. Being fatal, this also keeps i - 1
            // from wrapping below zero.
            ASSERT_GT(i, 0u);
            EXPECT_EQ(seen[i].frame, seen[i - 1].frame + 1) << "one sample a frame, then the end";
            EXPECT_NE(seen[i - 1].phase, 'e') << "a move or end with no touch down";
        }
    }
    EXPECT_EQ(touches, record.strokeCount);
    EXPECT_EQ(seen.back().phase, 'e');
    // Frames to seconds at 60 a second. For 2.5 s the ideal is 150 frames, and the tolerance of
    // 0.1 s allows 6 frames either way.
    const double span = double(seen.back().frame - seen.front().frame) / 60;
    EXPECT_NEAR(span, c.seconds, 0.1) << "the whole character in the time asked for";
    EXPECT_EQ(seen.front().frame, before + 1) << "the scene was ready: no waiting";
    EXPECT_EQ(runner->frame(), seen.back().frame) << "solve ends on the frame of the verdict";
}

// The default time, a faster and a slower one are covered, along with characters from all four
// tables. The names become parts of the test names, so they must be unique and hold only letters,
// digits and underscores.
const PaceCase kPaceCases[] = {
    {"UppercaseA", "set abjad 1\ngoto ScenePlay02MenulisHurufBesar\n", "solve\n", hurufBesarRecord, 1, 2.5},
    {"UppercaseAInOneSecond", "set abjad 1\ngoto ScenePlay02MenulisHurufBesar\n", "solve 1\n", hurufBesarRecord, 1, 1.0},
    {"UppercaseEInFourSeconds", "set abjad 5\ngoto ScenePlay02MenulisHurufBesar\n", "solve 4\n", hurufBesarRecord, 5, 4.0},
    {"UppercaseEScribbled", "set abjad 5\ngoto ScenePlay02MenulisHurufBesar\n", "scribble\n", hurufBesarRecord, 5, 2.5},
    {"LowercaseM", "set abjad 13\ngoto ScenePlay03MenulisHurufKecil\n", "solve 3\n", hurufKecilRecord, 13, 3.0},
    {"LowercaseIWithItsDot", "set abjad 9\ngoto ScenePlay03MenulisHurufKecil\n", "solve\n", hurufKecilRecord, 9, 2.5},
    {"DigitZero", "goto ScenePlay01MenulisAngka\n", "solve\n", angkaRecord, 0, 2.5},
    // dog: its d, at the word scene's place and scale.
    {"WordD", "set kategoriSelected 6\nset itemSelected 1\ngoto ScenePlayMenulis\n", "solve 2\n", menulisKataRecord, 4, 2.0},
};
INSTANTIATE_TEST_SUITE_P(Characters, SolvePace, ::testing::ValuesIn(kPaceCases),
                         [](const ::testing::TestParamInfo<PaceCase>& param) { return std::string(param.param.name); });

TEST_F(SolveInScenes, FinishesACharacterBegunByHand) {
    // A's left leg by hand along its centre line, then solve draws only the two strokes left.
    run("set abjad 1\ngoto ScenePlay02MenulisHurufBesar\nwait 1.1\npath 0.8 453 551 401 222\nwait 0.2\n");
    // Added after the hand-drawn leg, so the recorder counts the touches of solve alone.
    TouchRecorder* recorder = recordTouches();
    run("solve\nwait 1\n");
    ASSERT_EQ(runner->scriptError(), "");
    int touches = 0;
    for (const auto& s : recorder->seen) touches += s.phase == 'b';
    EXPECT_EQ(touches, 2);
    const std::vector<TracedCharacter> t = traced();
    // The path command writes no solve or scribble line, so the character shows up once, with the
    // verdict on the strokes of both hands together.
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].verdict, 'R');
}

// What the canvas of each writing scene tells the runner: nothing during the opening, then its
// own table, character, place and scale, ready for stroke 1; during the feedback not ready and
// still the character shown, though the scene has already moved its number on.
struct SceneCharacterCase {
    const char* name;
    const char* setup;
    const CharacterRecord& (*table)(int);
    int number;
    kapur::Vec2 position;
    float scale;
    // Time from the goto until the character is set up. The test adds it to a first wait of 0.1 s,
    // so it looks slightly after the opening has ended.
    double openingSeconds;
};

class CanvasCharacter : public SolveInScenes, public ::testing::WithParamInterface<SceneCharacterCase> {};

TEST_P(CanvasCharacter, TellsWhatItHasSetUpAndWhenAStrokeMayBegin) {
    const SceneCharacterCase& c = GetParam();
    // Long enough for the goto to switch scenes, yet shorter than the shortest opening in the
    // table, 1 s.
    run(std::string(c.setup) + "wait 0.1\n");
    // Asked afresh each time, because a goto replaces the running scene and a kept pointer would
    // outlive it.
    auto running = [] { return kapur::Director::get().getRunningScene(); };
    TracingCharacter shown;
    EXPECT_FALSE(characterBeingTraced(running(), shown)) << "nothing is set up during the opening";

    run("wait " + std::to_string(c.openingSeconds) + "\n");
    ASSERT_TRUE(characterBeingTraced(running(), shown));
    EXPECT_TRUE(shown.ready);
    // Compares the table functions themselves, so two tables with equal records would still be
    // told apart.
    EXPECT_EQ(shown.table, c.table);
    EXPECT_EQ(shown.number, c.number);
    EXPECT_EQ(shown.position, c.position);
    EXPECT_FLOAT_EQ(shown.scale, c.scale);
    EXPECT_EQ(shown.strokeCount, c.table(c.number).strokeCount);
    // Counted from 0, so this is the first stroke.
    EXPECT_EQ(shown.nextStroke, 0);
    EXPECT_TRUE(shown.panelBox.contains(c.position));

    // solve returns on the frame of the verdict, so the next look at the canvas falls right at the
    // start of the feedback.
    run("solve\n");
    ASSERT_TRUE(characterBeingTraced(running(), shown));
    EXPECT_FALSE(shown.ready) << "the feedback is playing";
    EXPECT_EQ(shown.number, c.number);

    run("goto SceneMenu\nwait 0.1\n");
    EXPECT_FALSE(characterBeingTraced(running(), shown)) << "the writing scene is gone";
}

const SceneCharacterCase kSceneCharacters[] = {
    {"Uppercase", "set abjad 3\ngoto ScenePlay02MenulisHurufBesar\n", hurufBesarRecord, 3, {512, 384}, 1, 1},
    {"Lowercase", "set abjad 7\ngoto ScenePlay03MenulisHurufKecil\n", hurufKecilRecord, 7, {512, 384}, 1, 1},
    {"Digits", "goto ScenePlay01MenulisAngka\n", angkaRecord, 0, {722, 384}, 1, 3.9},
    // grape's g
    {"Word", "set kategoriSelected 5\nset itemSelected 1\ngoto ScenePlayMenulis\n", menulisKataRecord, 7,
     {512, 315}, 0.75f, 4},
};
INSTANTIATE_TEST_SUITE_P(Scenes, CanvasCharacter, ::testing::ValuesIn(kSceneCharacters),
                         [](const ::testing::TestParamInfo<SceneCharacterCase>& param) {
                             return std::string(param.param.name);
                         });

// Nothing to trace: the command fails with FILE:LINE, after waiting for a character, and the
// run stops there.
struct NothingToTraceCase {
    const char* script;
    // The complete message. The number after t.txt is the line of the failing command in the
    // script above it, counted from 1.
    const char* error;
};

class NothingToTrace : public SolveInScenes, public ::testing::WithParamInterface<NothingToTraceCase> {};

TEST_P(NothingToTrace, IsAScriptErrorThatStopsTheRun) {
    run(GetParam().script);
    EXPECT_EQ(runner->scriptError(), GetParam().error);
    // The frame count is the proof: a wait that ran would raise it by about 60. It stays the same
    // because the error remains set and run() checks it before each command.
    const long long frame = runner->frame();
    run("wait 1\n");
    EXPECT_EQ(runner->frame(), frame) << "nothing runs after the error";
}

const NothingToTraceCase kNothingToTrace[] = {
    {"goto SceneMenu\nsolve\n", "t.txt:2: solve: SceneMenu has no character set up to trace (waited 8 s)"},
    {"goto ScenePlay02DialogPilihHuruf\nwait 2\nscribble 1\n",
     "t.txt:3: scribble: ScenePlay02DialogPilihHuruf has no character set up to trace (waited 8 s)"},
    // No letter 27: the scene shows nothing and has no strokes to trace.
    {"set abjad 27\ngoto ScenePlay02MenulisHurufBesar\nsolve\n",
     "t.txt:3: solve: ScenePlay02MenulisHurufBesar has character 27 set up, which has no strokes in its table "
     "(waited 8 s)"},
    // The script's own finger is still on the panel: no stroke of solve's may begin.
    {"set abjad 1\ngoto ScenePlay02MenulisHurufBesar\nwait 1.1\ndown 512 384 5\nwait 0.1\nsolve\n",
     "t.txt:6: solve: ScenePlay02MenulisHurufBesar has character 1 set up but takes no stroke: a touch is "
     "still down or the scene stays frozen (waited 8 s)"},
    // dog is written: the pictures are out and no letter is left.
    {"set kategoriSelected 6\nset itemSelected 1\ngoto ScenePlayMenulis\nsolve\nsolve\nsolve\nsolve\n",
     "t.txt:7: solve: ScenePlayMenulis has no character set up to trace (waited 8 s)"},
};
// With no name function given, the cases are numbered from 0 in table order, so inserting one in
// the middle renames those after it.
INSTANTIATE_TEST_SUITE_P(Scenes, NothingToTrace, ::testing::ValuesIn(kNothingToTrace));

// An asset folder of the test's own: the scene has no images there and simply shows nothing.
TEST_F(SolveInScenes, AMissingStrokeFileIsAScriptError) {
    const std::string missing = folder.file("no_strokes");
    ASSERT_EQ(std::system(("mkdir -p " + missing).c_str()), 0);
    // Has to come after SetUp, which sets the built art, and before the goto that brings up the
    // writing scene.
    kapur::setAssetRoot(missing);
    run("set abjad 1\ngoto ScenePlay02MenulisHurufBesar\nsolve\n");
    EXPECT_EQ(runner->scriptError(), "t.txt:3: solve: cannot open " + missing + "/strokes/uppercase.strokes");
}

TEST_F(SolveInScenes, ABrokenStrokeFileIsAScriptErrorNamingItsLine) {
    const std::string broken = folder.file("broken_strokes");
    ASSERT_EQ(std::system(("mkdir -p " + broken + "/strokes").c_str()), 0);
    // The first three lines are accepted and the fourth, with its three numbers, is the one the
    // message has to name.
    writeFile(broken + "/strokes/uppercase.strokes", "origin 512 384\nchar 1 A\nstroke\n  from 1 2 3\n");
    kapur::setAssetRoot(broken);
    run("set abjad 1\ngoto ScenePlay02MenulisHurufBesar\nscribble\n");
    const std::string error = runner->scriptError();
    // Only the beginning is compared, so the wording of the reason after the line number is left
    // free. The full error is printed if the check fails.
    EXPECT_EQ(error.rfind("t.txt:3: scribble: " + broken + "/strokes/uppercase.strokes: line 4: ", 0), 0u) << error;
}

// Tests the parser alone, with no scene or runner: the time is optional and 2.5 by default, 600 is
// still allowed, and a trailing # remark is ignored.
TEST(SolveScript, ReadsTheDrawingTime) {
    struct Case {
        const char* line;
        runner::CommandKind kind;
        double seconds;
    };
    const Case good[] = {
        {"solve", runner::CommandKind::Solve, 2.5},
        {"solve 4", runner::CommandKind::Solve, 4},
        {"scribble", runner::CommandKind::Scribble, 2.5},
        {"scribble 0.5  # quick", runner::CommandKind::Scribble, 0.5},
        {"solve 600", runner::CommandKind::Solve, 600},
    };
    for (const Case& c : good) {
        const runner::ParsedScript script = runner::parseScript(c.line, "s.txt", [](const std::string&) { return true; });
        ASSERT_TRUE(script.ok()) << c.line << ": " << script.errors.front();
        ASSERT_EQ(script.commands.size(), 1u);
        EXPECT_EQ(script.commands[0].kind, c.kind) << c.line;
        EXPECT_DOUBLE_EQ(script.commands[0].seconds, c.seconds) << c.line;
    }
    // Each pair is a script line and its exact error. Zero is refused while 600 passes above, the
    // word at fault is quoted as written, and a surplus word gives the usage line instead.
    const char* const bad[][2] = {
        {"solve 0", "s.txt:1: solve needs a drawing time in seconds, more than 0 and at most 600, not '0'"},
        {"solve -1", "s.txt:1: solve needs a drawing time in seconds, more than 0 and at most 600, not '-1'"},
        {"scribble 601", "s.txt:1: scribble needs a drawing time in seconds, more than 0 and at most 600, not '601'"},
        {"solve fast", "s.txt:1: solve needs a drawing time in seconds, more than 0 and at most 600, not 'fast'"},
        {"solve 1 2", "s.txt:1: usage: solve [SECONDS]"},
    };
    for (const auto& b : bad) {
        const runner::ParsedScript script = runner::parseScript(b[0], "s.txt", [](const std::string&) { return true; });
        ASSERT_EQ(script.errors.size(), 1u) << b[0];
        EXPECT_EQ(script.errors[0], b[1]);
        // A refused line must not leave a half-read command behind as well.
        EXPECT_TRUE(script.commands.empty());
    }
}

// Runs the real program as a separate process, to see what the fixture cannot: the exit status,
// the error output and the files left behind.
TEST(SolveProgram, NoCharacterExitsWithStatusTwoAndKeepsTheTraceUpToThere) {
    ScratchFolder folder;
    writeFile(folder.file("s.txt"), "# nothing to trace on the menu\ngoto SceneMenu\nsolve\nshot never\n");
    const ProgramRun run = runMenulis({"--headless", "--script", folder.file("s.txt"), "--trace",
                                       folder.file("trace.txt"), "--shots", folder.path(), "--data-dir",
                                       folder.file("data")},
                                      "", folder.path());
    EXPECT_EQ(run.exitCode, 2);
    // The whole error output is compared, so any additional message would fail the test too.
    EXPECT_EQ(run.err, folder.file("s.txt") + ":3: solve: SceneMenu has no character set up to trace (waited 8 s)\n");
    EXPECT_NE(readFile(folder.file("trace.txt")).find(" scene SceneMenu\n"), std::string::npos);
    EXPECT_FALSE(std::ifstream(folder.file("never.png")).good()) << "the run stopped at the error";
}

}  // namespace

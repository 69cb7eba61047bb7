// The menulis program run as a user runs it: options, script errors, the sample script and
// its trace, shots, a lost surface, determinism.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "kapur/image.h"
#include "menulis_process.h"

namespace {

// The program runs in a scratch folder, so this has to be an absolute path for it to find the
// scripts.
const std::string kScripts = MENULIS_TEST_SCRIPTS;

// The search goes on one character after each hit, so overlapping hits count as well: "aa" is
// found twice in "aaa".
int occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// Peak resident memory of one run of the program, in KiB; -1 when it did not exit 0.
long peakResidentKb(const std::vector<std::string>& args, const std::string& folder) {
    // Forks and executes by hand because wait4 reports the resource use of the very child it waits
    // for, which std::system does not hand back.
    const pid_t pid = fork();
    if (pid == 0) {
        // _exit leaves at once, without running the test process's exit handlers or flushing its
        // copied output buffers. The code 127 only has to differ from 0, which makes the parent
        // return -1.
        if (chdir(folder.c_str()) != 0) _exit(127);
        std::vector<char*> argv;
        std::string program = MENULIS_PROGRAM;
        argv.push_back(program.data());
        // execv takes pointers to writable characters, ended by a null pointer. `program` and
        // `copies` own those characters, so neither may change once their pointers are in argv.
        std::vector<std::string> copies = args;
        for (std::string& arg : copies) argv.push_back(arg.data());
        argv.push_back(nullptr);
        const int devNull = open("/dev/null", O_WRONLY);
        dup2(devNull, 1);
        dup2(devNull, 2);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    // The status means something only when wait4 returned this child, so that is tested first.
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    // Linux counts this in KiB; macOS would give bytes.
    return usage.ru_maxrss;
}

// Gives each test one scratch folder for the script, trace and stored data of its runs. Runs
// within a test therefore share the "data" folder, and what one stores the next one finds, while
// script.txt and trace.txt are written anew each time.
class RunnerProgram : public ::testing::Test {
protected:
    ProgramRun headless(const std::string& script, std::vector<std::string> extra = {}) {
        writeFile(folder.file("script.txt"), script);
        std::vector<std::string> args = {"--headless", "--script", "script.txt", "--trace",
                                         "trace.txt", "--data-dir", "data"};
        args.insert(args.end(), extra.begin(), extra.end());
        return runMenulis(args, "", folder.path());
    }
    // The trace of the latest run only: a test that compares two runs has to keep the first trace
    // before it starts the second.
    std::string trace() const { return readFile(folder.file("trace.txt")); }

    ScratchFolder folder;
};

TEST_F(RunnerProgram, HelpAndBadOptions) {
    const ProgramRun help = runMenulis({"--help"}, "", folder.path());
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("--headless"), std::string::npos);
    // Exit code 2 stands for a command line or script that is refused, 1 for a run that started
    // and had something fail.
    const ProgramRun bad = runMenulis({"--headless", "--speed", "2"}, "", folder.path());
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.err.find("unknown option '--speed'"), std::string::npos) << bad.err;
    EXPECT_NE(bad.err.find("usage:"), std::string::npos);
}

TEST_F(RunnerProgram, BadLinesAreReportedBeforeAnythingRuns) {
    const ProgramRun run = headless("wait 1\nfly 3\n# fine\ntap 10\ngoto SceneNowhere\nwait 2\n");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err,
              "script.txt:2: unknown command 'fly'\n"
              "script.txt:4: usage: tap X Y\n"
              "script.txt:5: no scene class 'SceneNowhere'\n");
    // A trace file that was never made reads as empty and passes as well.
    EXPECT_EQ(trace().find("scene SceneSplash"), std::string::npos) << "the game never started";
}

TEST_F(RunnerProgram, UnreadableScriptIsABadScript) {
    const ProgramRun run = runMenulis({"--headless", "--script", "missing.txt"}, "", folder.path());
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("cannot read the script 'missing.txt'"), std::string::npos) << run.err;
}

// A script is a regular file or standard input, and has a size limit: a folder is not an
// empty script, and /dev/zero or an endless input is refused instead of read until memory
// runs out.
TEST_F(RunnerProgram, AScriptThatIsNoFileOrTooLongIsRefused) {
    const struct {
        const char* script;
        const char* messagePart;
    } cases[] = {{".", "'.': not a regular file"}, {"/dev/zero", "'/dev/zero': not a regular file"}};
    for (const auto& c : cases) {
        const ProgramRun run = runMenulis({"--headless", "--script", c.script, "--data-dir", "data"}, "", folder.path());
        EXPECT_EQ(run.exitCode, 2) << c.script;
        EXPECT_NE(run.err.find(c.messagePart), std::string::npos) << run.err;
    }
    // 70,000,000 bytes is a little over the limit of 67,108,864 (64 * 1024 * 1024), so the input
    // ends soon even if the program were to read all of it. $? after a pipeline is the code of its
    // last command, here the program, and goes to a file for the check below.
    const std::string endless = "head -c 70000000 /dev/zero | tr '\\0' '\\n' | '" + std::string(MENULIS_PROGRAM) +
                                "' --headless --data-dir data 2>err.txt >/dev/null; echo $? >status.txt";
    // The closing echo makes the shell's own status 0 whatever the program returned, so this only
    // asserts that the commands ran.
    ASSERT_EQ(std::system(("cd '" + folder.path() + "' && " + endless).c_str()), 0);
    EXPECT_EQ(readFile(folder.file("status.txt")), "2\n");
    EXPECT_NE(readFile(folder.file("err.txt")).find("'<stdin>': larger than 67108864 bytes"), std::string::npos)
        << readFile(folder.file("err.txt"));
}

// --assets names the folder; without assets there the program says once where it looked (each
// missing picture still has its own log line, but that one tells what to do).
TEST_F(RunnerProgram, AMissingAssetFolderIsSaidOnce) {
    const ProgramRun run = runMenulis({"--headless", "--assets", "nowhere", "--data-dir", "data", "--trace", "/dev/null"},
                                      "wait 0.5\n", folder.path());
    // Missing pictures alone do not fail a run.
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(occurrences(run.err, "no game assets in 'nowhere'; --assets names their folder"), 1) << run.err;
    EXPECT_NE(run.err.find("image: missing nowhere/gfx/"), std::string::npos) << run.err;

    // The counterpart with real assets: neither message may appear, so the first half cannot pass
    // on text that is printed in any case.
    const ProgramRun found = runMenulis({"--headless", "--assets", MENULIS_TEST_ASSETS, "--data-dir", "data", "--trace",
                                         "trace.txt"},
                                        "wait 0.5\n", folder.path());
    EXPECT_EQ(found.exitCode, 0) << found.err;
    EXPECT_EQ(found.err.find("no game assets"), std::string::npos) << found.err;
    EXPECT_EQ(found.err.find("image: missing"), std::string::npos) << found.err;
}

// goto after goto with no frame between keeps no scene but the last: ten times as many cost no
// more memory (every scene built stayed until the next frame: 100,000 took 1.8 GB).
TEST_F(RunnerProgram, GotosWithNoFrameBetweenDoNotPileUp) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator holds freed memory back on purpose";
#endif
    std::string few, many;
    for (int i = 0; i < 300; ++i) few += "goto SceneMenu\n";
    for (int i = 0; i < 3000; ++i) many += "goto SceneMenu\n";
    // The closing wait gives both runs the same few frames after the last goto, so they differ
    // only in the number of gotos.
    writeFile(folder.file("few.txt"), few + "wait 0.1\n");
    writeFile(folder.file("many.txt"), many + "wait 0.1\n");
    // Each script needs a process of its own, because a peak never goes down again within one.
    const long fewKb = peakResidentKb({"--headless", "--script", "few.txt", "--trace", "/dev/null", "--data-dir", "data"},
                                      folder.path());
    const long manyKb = peakResidentKb(
        {"--headless", "--script", "many.txt", "--trace", "/dev/null", "--data-dir", "data"}, folder.path());
    // A failed run gives -1, which would make the difference below meaningless.
    ASSERT_GT(fewKb, 0);
    ASSERT_GT(manyKb, 0);
    // Subtracting cancels what the program needs anyway. 10 * 1024 KiB over 2700 more gotos is
    // less than 4 KiB each, so keeping even a small part of every scene would show.
    EXPECT_LT(manyKb - fewKb, 10 * 1024) << fewKb << " KiB after 300, " << manyKb << " KiB after 3000";
}

// A trace or a shot that cannot be written is a failed run (exit 1, with a message), never an
// empty file and exit 0: on /dev/full, and on a full disk (a file-size limit of 0 fails writes
// as a full disk does).
TEST_F(RunnerProgram, TracesAndShotsThatCannotBeWrittenFailTheRun) {
    writeFile(folder.file("script.txt"), "wait 1\n");
    const ProgramRun devFull =
        runMenulis({"--headless", "--script", "script.txt", "--trace", "/dev/full", "--data-dir", "data"}, "",
                   folder.path());
    // The script itself runs through; failing to write the trace is enough for exit code 1.
    EXPECT_EQ(devFull.exitCode, 1);
    EXPECT_NE(devFull.err.find("could not write the trace '/dev/full'"), std::string::npos) << devFull.err;

    writeFile(folder.file("shot.txt"), "wait 0.5\nshot splash\n");
    // The pictures folder has to exist, or the shot would fail for want of a folder and not
    // because of the write.
    std::system(("mkdir -p '" + folder.file("pictures") + "' '" + folder.file("data") + "'").c_str());
    // The limit holds for the program only; its messages go through a pipe to a file.
    const std::string fullDisk = "(trap '' XFSZ; ulimit -f 0; '" + std::string(MENULIS_PROGRAM) +
                                 "' --headless --script shot.txt --trace trace.txt --shots pictures --data-dir data;"
                                 " echo status=\\$?) 2>&1 | cat >err.txt";
    // With XFSZ ignored, which the program inherits, a write over the limit returns an error
    // instead of killing it. The limit holds inside the parentheses only, so cat can still write
    // err.txt. The backslash before $? keeps the outer shell from expanding it inside the double
    // quotes; the inner one does so after the program has ended. The pipeline's status is cat's,
    // hence 0.
    ASSERT_EQ(std::system(("cd '" + folder.path() + "' && sh -c \"" + fullDisk + "\"").c_str()), 0);
    const std::string err = readFile(folder.file("err.txt"));
    EXPECT_NE(err.find("status=1"), std::string::npos) << err;
    EXPECT_NE(err.find("shot splash: could not write pictures/splash.png"), std::string::npos) << err;
    EXPECT_NE(err.find("could not write the trace 'trace.txt'"), std::string::npos) << err;
    // Asks the shell because readFile() gives an empty string for a missing file and for an empty
    // one alike.
    EXPECT_NE(std::system(("test -e '" + folder.file("pictures/splash.png") + "'").c_str()), 0)
        << "no empty picture is left behind";
}

TEST_F(RunnerProgram, ScriptFromStandardInputTraceToStandardOutput) {
    const ProgramRun run = runMenulis({"--headless", "--data-dir", "data"}, "wait 0.1\n", folder.path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // rfind with position 0 can match only at the very start, so this line has to be the first of
    // the output.
    EXPECT_EQ(run.out.rfind("0.000 host hideBanner\n", 0), 0u) << run.out;
    // 0.017 is 1/60 s, the time of the first frame.
    EXPECT_NE(run.out.find("0.017 effect sfx/tamarek.ogg\n"), std::string::npos) << run.out;
}

TEST_F(RunnerProgram, SampleScriptGivesItsTrace) {
    const ProgramRun run =
        runMenulis({"--headless", "--script", kScripts + "/launch.script", "--trace", "trace.txt",
                    "--data-dir", "data"},
                   "", folder.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Both sides lose their "log" lines, so engine remarks may change without a new expected
    // trace.
    const std::vector<std::string> expected = traceEvents(readFile(kScripts + "/launch.trace"));
    // An expected file that cannot be read comes back empty, and must not count as something to
    // compare with.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(traceEvents(trace()), expected);
}

TEST_F(RunnerProgram, ShotIsTheFrameAtTheRequestedSize) {
    const std::string script = "wait 1\nshot splash\nwait 3.6\nshot loading\n";
    // This first run has no pictures folder yet. Its failed shot sets the exit code but does not
    // stop the script, which still reaches the loading screen.
    const ProgramRun noFolder = headless(script, {"--size", "640x480", "--shots", "pictures"});
    EXPECT_EQ(noFolder.exitCode, 1) << "a shots folder that does not exist fails the shot";
    EXPECT_NE(noFolder.err.find("shot splash"), std::string::npos) << noFolder.err;
    EXPECT_NE(trace().find("scene SceneLoading"), std::string::npos) << "and the script runs on";

    std::system(("mkdir -p " + folder.file("pictures")).c_str());
    const ProgramRun run = headless(script, {"--size", "640x480", "--shots", "pictures"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    for (const char* name : {"splash", "loading"}) {
        const kapur::Image picture = kapur::decodePngFile(folder.file("pictures/") + name + ".png");
        ASSERT_EQ(picture.width, 640) << name;
        ASSERT_EQ(picture.height, 480) << name;
        // Not one flat colour: the screen's art is in it.
        size_t differing = 0;
        // A pixel is four bytes; the first two of each are compared with those of the first pixel,
        // so the loop starts at the second one.
        for (size_t i = 4; i < picture.pixels.size(); i += 4) {
            differing += picture.pixels[i] != picture.pixels[0] || picture.pixels[i + 1] != picture.pixels[1];
        }
        // size() counts bytes: 640 * 480 * 4 / 40 is 30720, a tenth of the 307200 pixels.
        EXPECT_GT(differing, picture.pixels.size() / 40) << name;
    }
    const kapur::Image splash = kapur::decodePngFile(folder.file("pictures/splash.png"));
    const kapur::Image loading = kapur::decodePngFile(folder.file("pictures/loading.png"));
    // Two screens have to give two pictures, which rules out a shot that repeats an earlier one.
    EXPECT_NE(splash.pixels, loading.pixels);
}

TEST_F(RunnerProgram, LostSurfaceRestoresTheSamePicture) {
    // The surface comes back at the default size of 1024x768, and no wait stands between the
    // shots, so the two pictures can be compared pixel by pixel. The dump adds the node tree to
    // the trace for the last check.
    const ProgramRun run = headless("wait 4.6\nshot before\nsurface 1024 768\nshot after\ndump\n",
                                    {"--shots", "."});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const kapur::Image before = kapur::decodePngFile(folder.file("before.png"));
    const kapur::Image after = kapur::decodePngFile(folder.file("after.png"));
    // Two empty images would also be equal, so the first must hold a picture.
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(before.width, after.width);
    EXPECT_TRUE(before.pixels == after.pixels) << "textures and shaders are back after the restore";
    EXPECT_EQ(occurrences(trace(), "scene SceneSplash"), 1) << "no second launch";
    EXPECT_NE(trace().find("node 2 ProgressBar"), std::string::npos) << "the loading screen runs on";
}

// Ink lives in a GL canvas of the renderer: after the context is lost and restored, the dots
// drawn before are still there and new ones still draw.
TEST_F(RunnerProgram, LostSurfaceKeepsTheInkAndInkingGoesOn) {
    // Between neighbouring shots one thing happens: a drag, then the lost surface, then another
    // drag. The 2 seconds before the first shot let the new screen settle, so that the difference
    // between clean and inked comes from the ink.
    const ProgramRun run = headless(
        "wait 6\ngoto ScenePlay02MenulisHurufBesar\nwait 2\nshot clean\n"
        "path 0.5 380 300 640 300 640 500 500 520\nshot inked\n"
        "surface 1024 768\nshot restored\n"
        "path 0.3 300 200 700 200\nshot more\n",
        {"--shots", "."});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const kapur::Image clean = kapur::decodePngFile(folder.file("clean.png"));
    const kapur::Image inked = kapur::decodePngFile(folder.file("inked.png"));
    const kapur::Image restored = kapur::decodePngFile(folder.file("restored.png"));
    const kapur::Image more = kapur::decodePngFile(folder.file("more.png"));
    ASSERT_FALSE(clean.empty());
    EXPECT_NE(clean.pixels, inked.pixels) << "the drag left ink";
    EXPECT_TRUE(inked.pixels == restored.pixels) << "the ink survived the lost context";
    EXPECT_NE(restored.pixels, more.pixels) << "ink still draws after the restore";
}

TEST_F(RunnerProgram, GameThatEndsItselfEndsTheRun) {
    // The game ends itself within the 5 seconds, so the script never gets to the shot or the long
    // wait.
    const ProgramRun run = headless("goto SceneBye\nwait 5\nshot never\nwait 60\n", {"--shots", "."});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> events = traceEvents(trace());
    ASSERT_FALSE(events.empty());
    // Cuts the time off the line: "4.000 end" would leave " end".
    EXPECT_EQ(events.back().substr(events.back().find(' ')), " end") << "nothing after the end";
    // stod reads the number at the start of the line and stops at the space.
    EXPECT_LT(std::stod(events.back()), 5.0);
    // A file that was never made reads as empty.
    EXPECT_TRUE(readFile(folder.file("never.png")).empty()) << "the script stopped at the end";
}

TEST_F(RunnerProgram, InterstitialOnTheThirdAndFifthMenuOpening) {
    std::string script = "wait 7\n";  // the first opening, from the loading screen
    // Five more openings make six. 1.5 s is long enough for the end of a menu's first second to
    // pass before the next goto leaves it.
    for (int opening = 2; opening <= 6; ++opening) script += "goto SceneMenu\nwait 1.5\n";
    ASSERT_EQ(headless(script).exitCode, 0);
    std::vector<double> openings, interstitials;
    for (const std::string& line : traceEvents(trace())) {
        // The line starts with its time, which stod takes without the rest.
        if (line.find(" scene SceneMenu") != std::string::npos) openings.push_back(std::stod(line));
        if (line.find(" host showInterstitial") != std::string::npos) interstitials.push_back(std::stod(line));
    }
    ASSERT_EQ(openings.size(), 6u);
    // Exactly two: the first, second, fourth and sixth openings must show none. The indexes below
    // start at 0, so openings[2] is the third.
    ASSERT_EQ(interstitials.size(), 2u);
    // Each comes at the end of its menu's opening second.
    EXPECT_NEAR(interstitials[0], openings[2] + 1.0, 0.1);
    EXPECT_NEAR(interstitials[1], openings[4] + 1.0, 0.1);
}

// The store lives in --data-dir: music switched off in the menu stays off in the next run.
TEST_F(RunnerProgram, MusicSwitchedOffStaysOffInTheNextRun) {
    // Three runs on one data folder: the first finds no stored setting, the second changes it, and
    // the third has to read it back.
    ASSERT_EQ(headless("wait 7\n").exitCode, 0);
    EXPECT_NE(trace().find("music play sfx/theme.ogg loop"), std::string::npos) << "fresh: music on";
    ASSERT_EQ(headless("wait 7\ntap 45 725\nwait 0.5\n").exitCode, 0);  // the music toggle
    EXPECT_NE(trace().find(" prefs MUSIC false\n"), std::string::npos) << trace();
    // No tap this time, so if the music is off, that can come only from what the run before
    // stored.
    ASSERT_EQ(headless("wait 7\n").exitCode, 0);
    // Shows that the run got as far as the menu; otherwise missing music would prove nothing.
    EXPECT_NE(trace().find("scene SceneMenu"), std::string::npos);
    EXPECT_EQ(trace().find("music play"), std::string::npos) << trace();
}

TEST_F(RunnerProgram, SameScriptSameTrace) {
    // 300 random inputs with seed 7, a tenth of a second each, so 30 s of play.
    const std::string script = "wait 5.5\nmonkey 300 7\nwait 1\n";
    ASSERT_EQ(headless(script).exitCode, 0);
    const std::string first = trace();
    // The monkey may have changed stored settings such as the music, so the second run has to
    // start without them, as the first did.
    std::system(("rm -rf " + folder.file("data")).c_str());
    ASSERT_EQ(headless(script).exitCode, 0);
    EXPECT_EQ(trace(), first);
    // Two empty traces would be equal too.
    EXPECT_GT(first.size(), 100u);
}

}  // namespace

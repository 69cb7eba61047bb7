// Each kind of file the game reads (image, effect, music, font, strokes, preferences, script)
// damaged each way a broken download, a damaged card or another app can damage it. Each case
// runs in a child process with a time limit: no crash, no hang, the file refused with a log line
// that names it (or, for a cut-off file that still parses, read sanely), and a good file of the
// same kind still works afterwards in that process.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "kapur/file_preferences.h"
#include "kapur/font.h"
#include "kapur/image.h"
#include "kapur/mixer_sound_engine.h"
#include "kapur/trace.h"
#include "kapur/ttf_font.h"
#include "StrokeFile.h"

namespace {

const std::string kAssets = MENULIS_TEST_ASSETS;
const std::string kSounds = std::string(MENULIS_AUDIO_FIXTURES) + "/sfx";

std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Collects the engine's log lines in the child.
class LogLines : public kapur::TraceSink {
public:
    LogLines() { kapur::setTraceSink(this); }
    ~LogLines() override { kapur::setTraceSink(nullptr); }
    void traceEvent(const std::string& kind, const std::string& args) override {
        if (kind == "log") lines.push_back(args);
    }
    bool anyNames(const std::string& text) const {
        for (const std::string& line : lines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;
};

// --- the kinds of file: a good one, and how the game reads one ------------------------------

struct Reading {
    bool refused = false;    // the game refused the file (nothing shown, played or loaded)
    bool named = false;      // a log line or error names the file
};

struct FileKind {
    const char* name;
    // Writes a good file of this kind to path.
    std::function<void(const std::string& path)> makeGood;
    // Reads path the way the game does; folder is a scratch folder for the reader's own files.
    std::function<Reading(const std::string& path, const std::string& folder)> read;
    // Whether a file of this kind states a size that can be made huge, and whether the game may
    // still read one that does (an Ogg stream's stated length is only a claim: decoding finds
    // the real one).
    bool hasHugeHeader;
    bool hugeHeaderMayRead;
};

Reading readImage(const std::string& path, const std::string&) {
    LogLines log;
    const kapur::Image image = kapur::decodePngFile(path);
    return {image.empty(), log.anyNames(path)};
}

Reading playEffect(const std::string& path, const std::string&) {
    LogLines log;
    kapur::MixerSoundEngine sound;
    const unsigned id = sound.playEffect(path);
    if (!sound.hasAudioDevice()) return {true, true};  // nothing to check without a device
    return {id == 0, log.anyNames(path)};
}

Reading playMusic(const std::string& path, const std::string&) {
    LogLines log;
    kapur::MixerSoundEngine sound;
    sound.playBackgroundMusic(path, true);
    if (!sound.hasAudioDevice()) return {true, true};
    return {!sound.isBackgroundMusicPlaying(), log.anyNames(path)};
}

Reading renderWithFont(const std::string& path, const std::string&) {
    LogLines log;
    kapur::TtfFontRasterizer fonts;
    kapur::TextStyle style;
    style.fontPath = path;
    const kapur::Image text = fonts.renderText("Ayo menulis", style);
    return {text.empty(), log.anyNames(path)};
}

Reading loadStrokes(const std::string& path, const std::string&) {
    tracer::StrokeSet set;
    std::string error;
    const bool loaded = tracer::loadStrokeFile(path, set, error);
    return {!loaded, error.find(path) != std::string::npos};
}

// path is the folder's prefs.txt.
Reading openPreferences(const std::string& path, const std::string&) {
    LogLines log;
    kapur::FilePreferences store(path.substr(0, path.rfind('/')));
    const bool defaults = store.getInteger("used1", 0) == 0;
    return {store.opened() != kapur::FilePreferences::Opened::Loaded && defaults, log.anyNames(path)};
}

Reading runScript(const std::string& path, const std::string& folder) {
    const std::string err = folder + "/runner.err";
    const std::string command = std::string("'") + MENULIS_PROGRAM + "' --headless --script '" + path +
                                "' --trace /dev/null --data-dir '" + folder + "/data' >/dev/null 2>'" + err + "'";
    const int status = std::system(command.c_str());
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (code != 0 && code != 2) return {false, false};  // a crash is never a clean refusal
    return {code == 2, readBytes(err).find(path) != std::string::npos};
}

void makePreferences(const std::string& path) {
    kapur::FilePreferences store(path.substr(0, path.rfind('/')));
    store.setInteger("used1", 7);
}

std::vector<FileKind> fileKinds() {
    const auto copyOf = [](const std::string& source) {
        return [source](const std::string& path) { writeBytes(path, readBytes(source)); };
    };
    return {
        {"Image", copyOf(kAssets + "/gfx/BackgroundMenu.png"), readImage, true, false},
        {"Effect", copyOf(kSounds + "/beep.ogg"), playEffect, true, true},
        {"Music", copyOf(kSounds + "/tune.ogg"), playMusic, true, true},
        {"Font", copyOf(kAssets + "/fonts/Dimbo.ttf"), renderWithFont, false, false},
        {"Strokes", copyOf(kAssets + "/strokes/uppercase.strokes"), loadStrokes, false, false},
        {"Preferences", makePreferences, openPreferences, false, false},
        {"Script", [](const std::string& p) { writeBytes(p, "wait 1\ntap 512 384\nwait 1\nback\nwait 1\n"); }, runScript, false, false},
    };
}

// --- the kinds of damage ---------------------------------------------------------------------

uint32_t oggCrc(const std::string& page) {
    uint32_t crc = 0;
    for (unsigned char byte : page) {
        crc ^= uint32_t(byte) << 24;
        for (int bit = 0; bit < 8; ++bit) crc = crc & 0x80000000u ? crc << 1 ^ 0x04c11db7u : crc << 1;
    }
    return crc;
}

// The good file with a header that claims a huge size: a PNG of 100000 x 100000 pixels, an Ogg
// stream whose last page says three hours (its checksum made right, so decoders believe it).
std::string withHugeHeader(const std::string& kind, std::string good) {
    if (kind == "Image") {
        for (int i = 0; i < 2; ++i) {
            const uint32_t side = 100000;
            for (int b = 0; b < 4; ++b) good[size_t(16 + 4 * i + b)] = char(side >> (24 - 8 * b));
        }
        return good;
    }
    const size_t last = good.rfind("OggS");
    const uint64_t samples = 44100ull * 3 * 3600;
    for (int b = 0; b < 8; ++b) good[last + 6 + size_t(b)] = char(samples >> (8 * b));
    const size_t segments = size_t(uint8_t(good[last + 26]));
    size_t length = 27 + segments;
    for (size_t s = 0; s < segments; ++s) length += uint8_t(good[last + 27 + s]);
    std::string page = good.substr(last, length);
    for (int b = 0; b < 4; ++b) page[size_t(22 + b)] = 0;
    const uint32_t crc = oggCrc(page);
    for (int b = 0; b < 4; ++b) good[last + 22 + size_t(b)] = char(crc >> (8 * b));
    return good;
}

struct Damage {
    const char* name;
    // Puts the damaged file at path; good is the good file's bytes.
    std::function<void(const std::string& path, const std::string& good, const std::string& kind)> apply;
    bool mayStillRead;  // a file that is only cut short may still be a valid one
};

std::vector<Damage> damages() {
    return {
        {"Folder", [](const std::string& p, const std::string&, const std::string&) { mkdir(p.c_str(), 0700); }, false},
        {"NamedPipe", [](const std::string& p, const std::string&, const std::string&) { mkfifo(p.c_str(), 0600); }, false},
        {"SymlinkLoop", [](const std::string& p, const std::string&, const std::string&) {
             symlink((p + ".b").c_str(), p.c_str());
             symlink(p.c_str(), (p + ".b").c_str());
         }, false},
        {"SparseHuge", [](const std::string& p, const std::string& good, const std::string&) {
             writeBytes(p, good);
             truncate(p.c_str(), off_t(64) << 30);  // 64 GiB that take no room on the disk
         }, false},
        {"HugeHeader", [](const std::string& p, const std::string& good, const std::string& kind) {
             writeBytes(p, withHugeHeader(kind, good));
         }, false},
        {"Truncated", [](const std::string& p, const std::string& good, const std::string&) {
             writeBytes(p, good.substr(0, good.size() / 2));
         }, true},
        {"Zeroed", [](const std::string& p, const std::string& good, const std::string&) {
             writeBytes(p, std::string(good.size(), '\0'));
         }, false},
        {"Random", [](const std::string& p, const std::string& good, const std::string&) {
             std::mt19937 random(21);
             std::string bytes(good.size(), '\0');
             for (char& c : bytes) c = char(random());
             writeBytes(p, bytes);
         }, false},
    };
}

// --- running one case -----------------------------------------------------------------------

// Runs body in a child process of its own group, killed with all it started after limit; true
// when it exited 0 in time. *why says what went wrong.
bool passesInChild(const std::function<bool(std::string*)>& body, std::chrono::seconds limit, std::string* why) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return false;
    const pid_t pid = fork();
    if (pid == 0) {
        setpgid(0, 0);
        close(pipeFds[0]);
        std::string message;
        const bool ok = body(&message);
        if (write(pipeFds[1], message.data(), message.size()) < 0) _exit(3);
        _exit(ok ? 0 : 1);
    }
    close(pipeFds[1]);
    setpgid(pid, pid);
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    pid_t done = 0;
    while ((done = waitpid(pid, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (done == 0) {
        kill(-pid, SIGKILL);
        waitpid(pid, &status, 0);
        *why = "hung for more than " + std::to_string(limit.count()) + " s";
        close(pipeFds[0]);
        return false;
    }
    char buffer[512];
    const ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
    close(pipeFds[0]);
    if (n > 0) *why = std::string(buffer, size_t(n));
    if (WIFSIGNALED(status)) *why = "crashed with signal " + std::to_string(WTERMSIG(status));
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

struct Case {
    FileKind kind;
    Damage damage;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.kind.name << "/" << c.damage.name; }

std::vector<Case> allCases() {
    std::vector<Case> cases;
    for (const FileKind& kind : fileKinds())
        for (const Damage& damage : damages())
            if (std::string(damage.name) != "HugeHeader" || kind.hasHugeHeader) cases.push_back({kind, damage});
    return cases;
}

class HostileFile : public testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/menulis-hostile-XXXXXX";
        folder_ = mkdtemp(pattern);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    void TearDown() override {
        unsetenv("SDL_AUDIODRIVER");
        std::system(("rm -rf '" + folder_ + "'").c_str());
    }
    std::string folder_;
};

TEST_P(HostileFile, IsRefusedWithALogLineAndTheNextGoodFileStillWorks) {
    const Case& c = GetParam();
    const std::string goodPath = folder_ + "/good/" + (std::string(c.kind.name) == "Preferences" ? "prefs.txt" : "file");
    const std::string badPath = folder_ + "/bad/" + (std::string(c.kind.name) == "Preferences" ? "prefs.txt" : "file");
    mkdir((folder_ + "/good").c_str(), 0700);
    mkdir((folder_ + "/bad").c_str(), 0700);
    c.kind.makeGood(goodPath);
    const std::string good = readBytes(goodPath);
    ASSERT_FALSE(good.empty());
    c.damage.apply(badPath, good, c.kind.name);

    std::string why;
    const bool passed = passesInChild(
        [&](std::string* message) {
            const Reading bad = c.kind.read(badPath, folder_);
            const bool mayRead = c.damage.mayStillRead || (std::string(c.damage.name) == "HugeHeader" && c.kind.hugeHeaderMayRead);
            if (!bad.refused && !mayRead) return (*message = "the damaged file was taken"), false;
            if (bad.refused && !bad.named) return (*message = "refused without a line naming the file"), false;
            if (c.kind.read(goodPath, folder_).refused) return (*message = "a good file fails afterwards"), false;
            return true;
        },
        std::chrono::seconds(60), &why);
    EXPECT_TRUE(passed) << why;
}

INSTANTIATE_TEST_SUITE_P(EveryKind, HostileFile, testing::ValuesIn(allCases()),
                         [](const testing::TestParamInfo<Case>& tested) {
                             return std::string(tested.param.kind.name) + tested.param.damage.name;
                         });

}  // namespace

// The file store on disk: what survives, what a damaged file turns into, what a failed write keeps.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "kapur/file_preferences.h"
#include "temporary_folder.h"
#include "trace_recorder.h"

namespace {

using kapur::FilePreferences;
namespace fs = std::filesystem;

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::vector<std::string> filesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Runs body in a child process (for limits and identities the test itself must not take on);
// true when the child's own checks all passed.
bool passesInChild(const std::function<void()>& body) {
    const pid_t pid = fork();
    if (pid == 0) {
        body();
        _exit(testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class FilePreferencesTest : public testing::Test {
protected:
    std::string prefsFile() const { return folder_.file("prefs.txt"); }

    // A good file holding used1=7 and MUSIC=false.
    std::string writeGoodFile() {
        FilePreferences store(folder_.path());
        store.setInteger("used1", 7);
        store.setBool("MUSIC", false);
        return readFile(prefsFile());
    }

    TemporaryFolder folder_;
    test_support::TraceRecorder trace_;
};

TEST_F(FilePreferencesTest, AFreshFolderReadsAsDefaultsAndHasNoFileUntilTheFirstWrite) {
    const std::string nested = folder_.file("data/menulis");
    FilePreferences store(nested);
    EXPECT_EQ(store.opened(), FilePreferences::Opened::Fresh);
    EXPECT_EQ(store.getInteger("used1", 0), 0);
    EXPECT_TRUE(store.getBool("MUSIC", true));
    EXPECT_TRUE(fs::is_directory(nested));
    EXPECT_TRUE(filesIn(nested).empty());
}

TEST_F(FilePreferencesTest, EachWriteIsOnDiskAtOnceAndSurvivesReopening) {
    FilePreferences writer(folder_.path());
    writer.setInteger("used2", 3);
    writer.setBool("MUSIC", false);
    {
        // Read while the writer is still open: nothing waits for a save.
        FilePreferences reader(folder_.path());
        EXPECT_EQ(reader.opened(), FilePreferences::Opened::Loaded);
        EXPECT_EQ(reader.getInteger("used2", 0), 3);
        EXPECT_FALSE(reader.getBool("MUSIC", true));
        EXPECT_EQ(reader.getInteger("used1", 0), 0);
    }
    writer.setInteger("used2", 4);
    EXPECT_EQ(FilePreferences(folder_.path()).getInteger("used2", 0), 4);
    EXPECT_EQ(filesIn(folder_.path()), std::vector<std::string>{"prefs.txt"}) << "no temporary file left";
}

TEST_F(FilePreferencesTest, TheFileIsOneLinePerKeyAndAChecksum) {
    const std::string text = writeGoodFile();
    EXPECT_EQ(text.substr(0, text.find("checksum=")), "MUSIC=bool:false\nused1=int:7\n");
    EXPECT_EQ(text.substr(text.find("checksum=")).size(), std::string("checksum=crc32:01234567\n").size());
}

struct Damage {
    const char* name;
    std::function<void(const std::string& path, const std::string& good)> apply;
};

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

class DamagedFile : public FilePreferencesTest, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedFile, ReadsAsDefaultsIsKeptAsideAndTheNextWriteReplacesIt) {
    const std::string good = writeGoodFile();
    GetParam().apply(prefsFile(), good);
    const fs::file_type type = fs::symlink_status(prefsFile()).type();
    const std::string damagedBytes = type == fs::file_type::regular ? readFile(prefsFile()) : "";

    FilePreferences store(folder_.path());
    EXPECT_EQ(store.opened(), FilePreferences::Opened::Damaged);
    EXPECT_EQ(store.getInteger("used1", 0), 0);
    EXPECT_TRUE(store.getBool("MUSIC", true));
    EXPECT_EQ(store.damagedCopyPath(), prefsFile() + ".damaged-1");
    if (type != fs::file_type::regular) {
        EXPECT_EQ(fs::symlink_status(store.damagedCopyPath()).type(), type);
    } else {
        EXPECT_EQ(readFile(store.damagedCopyPath()), damagedBytes);
    }

    store.setInteger("used4", 2);
    FilePreferences reopened(folder_.path());
    EXPECT_EQ(reopened.opened(), FilePreferences::Opened::Loaded);
    EXPECT_EQ(reopened.getInteger("used4", 0), 2);
    EXPECT_EQ(reopened.getInteger("used1", 0), 0);
    EXPECT_TRUE(fs::exists(store.damagedCopyPath()));
}

std::string flipBit(std::string text, size_t at, int bit) {
    text[at] = char(text[at] ^ (1 << bit));
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedFile,
    testing::Values(
        Damage{"Garbage", [](const std::string& p, const std::string&) { writeFile(p, std::string("\x89\0PNG\r\n junk", 12)); }},
        Damage{"Empty", [](const std::string& p, const std::string&) { writeFile(p, ""); }},
        Damage{"TruncatedMidLine", [](const std::string& p, const std::string& g) { writeFile(p, g.substr(0, g.size() / 2)); }},
        Damage{"ChecksumLineLost", [](const std::string& p, const std::string& g) { writeFile(p, g.substr(0, g.find("checksum="))); }},
        Damage{"ChecksumLineCut", [](const std::string& p, const std::string& g) { writeFile(p, g.substr(0, g.size() - 3) + "\n"); }},
        Damage{"ValueBitFlipped", [](const std::string& p, const std::string& g) { writeFile(p, flipBit(g, g.find(":7") + 1, 0)); }},
        Damage{"KeyBitFlipped", [](const std::string& p, const std::string& g) { writeFile(p, flipBit(g, 1, 5)); }},
        Damage{"ChecksumBitFlipped", [](const std::string& p, const std::string& g) { writeFile(p, flipBit(g, g.size() - 2, 1)); }},
        Damage{"TooLarge", [](const std::string& p, const std::string& g) { writeFile(p, std::string(100000, 'x') + g); }},
        Damage{"UnreadableFolderInItsPlace", [](const std::string& p, const std::string&) {
            fs::remove(p);
            fs::create_directory(p);
        }},
        // Opening a named pipe for reading would wait for a writer for ever.
        Damage{"NamedPipeInItsPlace", [](const std::string& p, const std::string&) {
            fs::remove(p);
            ASSERT_EQ(mkfifo(p.c_str(), 0600), 0);
        }}),
    [](const testing::TestParamInfo<Damage>& tested) { return std::string(tested.param.name); });

TEST_F(FilePreferencesTest, EachDamagedFileIsKeptUnderItsOwnName) {
    writeFile(prefsFile(), "first damage");
    EXPECT_EQ(FilePreferences(folder_.path()).damagedCopyPath(), prefsFile() + ".damaged-1");
    writeFile(prefsFile(), "second damage");
    EXPECT_EQ(FilePreferences(folder_.path()).damagedCopyPath(), prefsFile() + ".damaged-2");
    EXPECT_EQ(readFile(prefsFile() + ".damaged-1"), "first damage");
    EXPECT_EQ(readFile(prefsFile() + ".damaged-2"), "second damage");
}

struct WriteBlocker {
    const char* name;
    // Runs in the child before the write; the folder already holds a good file.
    std::function<void(const std::string& folder)> block;
};

void PrintTo(const WriteBlocker& blocker, std::ostream* out) { *out << blocker.name; }

class FailedWrite : public FilePreferencesTest, public testing::WithParamInterface<WriteBlocker> {};

// The file keeps the old value; the session keeps the new one (the music switched off stays off
// on the next screen even on a full disk).
TEST_P(FailedWrite, KeepsTheNewValueForTheSessionAndTheOldOnDisk) {
    writeGoodFile();
    const std::string before = readFile(prefsFile());
    // Readable by the unprivileged user the read-only case may switch to.
    chmod(prefsFile().c_str(), 0644);
    chmod(folder_.path().c_str(), 0755);

    EXPECT_TRUE(passesInChild([&] {
        FilePreferences store(folder_.path());
        ASSERT_EQ(store.opened(), FilePreferences::Opened::Loaded);
        GetParam().block(folder_.path());
        trace_.lines.clear();
        store.setInteger("used1", 8);
        store.setBool("MUSIC", true);
        EXPECT_EQ(store.getInteger("used1", 0), 8);
        EXPECT_TRUE(store.getBool("MUSIC", false));
        EXPECT_TRUE(trace_.of({"prefs"}).empty());
        EXPECT_EQ(trace_.of({"log"}).size(), 2u) << "one line per failed write";
    }));

    chmod(folder_.path().c_str(), 0755);
    EXPECT_EQ(readFile(prefsFile()), before);
    EXPECT_EQ(filesIn(folder_.path()), std::vector<std::string>{"prefs.txt"}) << "no temporary file left";
    EXPECT_EQ(FilePreferences(folder_.path()).getInteger("used1", 0), 7);
}

INSTANTIATE_TEST_SUITE_P(
    Blockers, FailedWrite,
    testing::Values(
        WriteBlocker{"DiskFull", [](const std::string&) {
            // The file-size limit fails write(2) the way a full disk does.
            signal(SIGXFSZ, SIG_IGN);
            const rlimit none{0, RLIM_INFINITY};
            setrlimit(RLIMIT_FSIZE, &none);
        }},
        WriteBlocker{"ReadOnlyFolder", [](const std::string& folder) {
            chmod(folder.c_str(), 0555);
            // root writes anywhere: take the identity of an ordinary user first.
            if (geteuid() == 0) {
                ASSERT_EQ(setgid(65534), 0);
                ASSERT_EQ(setuid(65534), 0);
            }
        }}),
    [](const testing::TestParamInfo<WriteBlocker>& tested) { return std::string(tested.param.name); });

// A file this user may not read is not damaged: it stays, unchanged, with its counts for the day
// it can be read again; the session plays with defaults and writes nothing.
TEST_F(FilePreferencesTest, AnUnreadableFileIsLeftAloneAndKeepsItsCounts) {
    const std::string good = writeGoodFile();
    chmod(folder_.path().c_str(), 0755);
    chmod(prefsFile().c_str(), 0);
    EXPECT_TRUE(passesInChild([&] {
        // root reads anything: take the identity of an ordinary user first.
        if (geteuid() == 0) {
            ASSERT_EQ(setgid(65534), 0);
            ASSERT_EQ(setuid(65534), 0);
        }
        trace_.lines.clear();
        FilePreferences store(folder_.path());
        EXPECT_EQ(store.opened(), FilePreferences::Opened::Unreadable);
        EXPECT_EQ(store.getInteger("used1", 0), 0);
        EXPECT_TRUE(store.damagedCopyPath().empty());
        ASSERT_EQ(trace_.of({"log"}).size(), 1u);
        EXPECT_NE(trace_.of({"log"})[0].find("cannot be read (Permission denied)"), std::string::npos)
            << trace_.of({"log"})[0];
        EXPECT_EQ(trace_.of({"log"})[0].find("damaged"), std::string::npos);
        store.setInteger("used1", 1);
        EXPECT_EQ(store.getInteger("used1", 0), 1) << "for this session";
        EXPECT_TRUE(trace_.of({"prefs"}).empty()) << "nothing saved";
    }));
    chmod(prefsFile().c_str(), 0600);
    EXPECT_EQ(filesIn(folder_.path()), std::vector<std::string>{"prefs.txt"});
    EXPECT_EQ(readFile(prefsFile()), good);
    EXPECT_EQ(FilePreferences(folder_.path()).getInteger("used1", 0), 7);
}

struct Planted {
    const char* name;
    // Puts something under the temporary file's name; victim is a file outside the folder.
    std::function<void(const std::string& temporary, const std::string& victim)> plant;
};

void PrintTo(const Planted& planted, std::ostream* out) { *out << planted.name; }

class PlantedTemporary : public FilePreferencesTest, public testing::WithParamInterface<Planted> {};

// Whatever stands where the temporary file goes is removed as a name and never opened: a link is
// not followed (the file it points to keeps its bytes), a named pipe does not stop the write.
TEST_P(PlantedTemporary, IsReplacedNotFollowed) {
    TemporaryFolder elsewhere;
    const std::string victim = elsewhere.file("victim.txt");
    writeFile(victim, "somebody else's file");
    GetParam().plant(prefsFile() + ".tmp", victim);
    EXPECT_TRUE(passesInChild([&] {
        alarm(10);  // a hang fails the child
        FilePreferences store(folder_.path());
        store.setInteger("used2", 5);
        EXPECT_EQ(trace_.of({"prefs"}).size(), 1u);
    }));
    EXPECT_EQ(readFile(victim), "somebody else's file");
    EXPECT_EQ(filesIn(folder_.path()), std::vector<std::string>{"prefs.txt"});
    EXPECT_EQ(FilePreferences(folder_.path()).getInteger("used2", 0), 5);
}

INSTANTIATE_TEST_SUITE_P(
    Plants, PlantedTemporary,
    testing::Values(
        Planted{"LinkToAFile", [](const std::string& tmp, const std::string& v) { fs::create_symlink(v, tmp); }},
        Planted{"LinkToNothing", [](const std::string& tmp, const std::string& v) { fs::create_symlink(v + ".none", tmp); }},
        Planted{"NamedPipe", [](const std::string& tmp, const std::string&) { ASSERT_EQ(mkfifo(tmp.c_str(), 0600), 0); }},
        Planted{"Leftover", [](const std::string& tmp, const std::string&) { writeFile(tmp, "half a write"); }}),
    [](const testing::TestParamInfo<Planted>& tested) { return std::string(tested.param.name); });

TEST_F(FilePreferencesTest, AFileWhereTheFolderShouldBeGivesDefaultsAndFailedWrites) {
    writeFile(folder_.file("data"), "not a folder");
    FilePreferences store(folder_.file("data"));
    EXPECT_EQ(store.opened(), FilePreferences::Opened::Fresh);
    store.setInteger("used1", 1);
    EXPECT_EQ(store.getInteger("used1", 0), 1) << "unsaved, for the session";
    EXPECT_TRUE(trace_.of({"prefs"}).empty());
    EXPECT_EQ(readFile(folder_.file("data")), "not a folder");
}

TEST_F(FilePreferencesTest, TheDefaultDataFolderIsThisGamesFolderInTheUsersDataFolder) {
    // SDL follows XDG_DATA_HOME on Linux; pointing it here keeps the test out of the real home.
    const char* saved = getenv("XDG_DATA_HOME");
    const std::string savedValue = saved ? saved : "";
    setenv("XDG_DATA_HOME", folder_.path().c_str(), 1);
    const std::string folder = FilePreferences::defaultDataFolder();
    if (saved) {
        setenv("XDG_DATA_HOME", savedValue.c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }

    EXPECT_EQ(folder, folder_.file("tamarek/menulis"));
    EXPECT_TRUE(fs::is_directory(folder));
}

}  // namespace

/*
 * Keeps the preferences as one map in memory and saves them by rewriting the whole text file on
 * each accepted change. The constructor makes the folder, builds the path and has load() read the
 * file once, which fills the map and settles how the store was opened; the getters then answer
 * from the map. set() adds the new value to a copy of the map, writes that copy and swaps it in
 * whether or not the write worked. After an unreadable start set() changes the map only.
 */
#include "kapur/file_preferences.h"

#include <errno.h>
#include <unistd.h>

#include <SDL_error.h>
#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

#include "atomic_file.h"
#include "kapur/log.h"
#include "preference_values.h"
#include "preferences_text.h"

namespace kapur {

using store_detail::PreferenceMap;
using store_detail::PreferenceValue;

namespace {
const char* const kFileName = "prefs.txt";
constexpr size_t kMaxFileBytes = 64 * 1024;  // a few dozen short lines; anything bigger is damage
constexpr int kMaxDamagedCopies = 1000;
}  // namespace

struct FilePreferences::Store {
    std::string path;
    PreferenceMap values;  // what the file holds, once written
    Opened opened = Opened::Fresh;
    std::string damagedCopy;

    void load() {
        std::string text;
        std::string problem;
        const store_detail::ReadResult read = store_detail::readSmallFile(path, kMaxFileBytes, &text, &problem);
        // The state stays Fresh and the map empty, so the first accepted set() creates the file.
        if (read == store_detail::ReadResult::Missing) return;
        if (read == store_detail::ReadResult::Unreadable) {
            // Intact perhaps, only not ours to read now: moving it or writing over it would lose
            // the counts it holds.
            opened = Opened::Unreadable;
            log("prefs: %s %s; playing with defaults this session and leaving the file as it is",
                path.c_str(), problem.c_str());
            return;
        }
        // parsePreferences leaves the map alone when it fails, so broken text falls through to the
        // damaged case with the map still empty, and every key reads as its default.
        if (read == store_detail::ReadResult::Read && store_detail::parsePreferences(text, &values)) {
            opened = Opened::Loaded;
            return;
        }
        opened = Opened::Damaged;
        putDamagedFileAside();
    }

    void putDamagedFileAside() {
        for (int n = 1; n <= kMaxDamagedCopies; ++n) {
            const std::string candidate = path + ".damaged-" + std::to_string(n);
            // rename() replaces an existing target, so a name is taken only when access() reports
            // that nothing is there. Any other error counts as occupied and the next number is
            // tried. With copies 1 and 2 present, the third pass picks ".damaged-3".
            if (::access(candidate.c_str(), F_OK) == 0 || errno != ENOENT) continue;
            if (::rename(path.c_str(), candidate.c_str()) == 0) {
                damagedCopy = candidate;
                log("prefs: %s was damaged; kept as %s, starting from defaults", path.c_str(), candidate.c_str());
            } else {
                log("prefs: %s was damaged and cannot be moved aside; starting from defaults", path.c_str());
            }
            return;
        }
        log("prefs: %s was damaged; too many damaged copies to keep another", path.c_str());
    }

    void set(const std::string& key, PreferenceValue value) {
        // A key with '=' or a line break would spoil its own line, and one bad line makes
        // parsePreferences reject the whole file: "a=b" set to 3 would be written "a=b=int:3" and
        // read back with the type "b=int".
        if (!store_detail::acceptKey(key)) return;
        if (opened == Opened::Unreadable) {
            values[key] = value;  // for this session only, as said when the file was opened
            return;
        }
        PreferenceMap next = values;
        next[key] = value;
        std::string error;
        const bool saved = store_detail::replaceFileAtomically(path, store_detail::formatPreferences(next), &error);
        values.swap(next);
        // Unsaved, the value still holds for the session (a switch must stay switched); the
        // next write that succeeds saves it with the rest.
        if (!saved) {
            log("prefs: cannot save %s=%s in %s (%s); it holds until the game ends", key.c_str(),
                store_detail::valueText(value).c_str(), path.c_str(), error.c_str());
            return;
        }
        store_detail::traceWrite(key, value);
    }
};

FilePreferences::FilePreferences(const std::string& folder) : store_(new Store) {
    const std::string base = folder.empty() ? "." : folder;
    if (!store_detail::makeFolders(base)) log("prefs: cannot create the folder %s", base.c_str());
    // base is never empty here, so back() is valid. Both "data" and "data/" give "data/prefs.txt".
    store_->path = base + (base.back() == '/' ? "" : "/") + kFileName;
    store_->load();
}

// Defined here because unique_ptr needs the complete Store to delete it, and the header only
// declares that type.
FilePreferences::~FilePreferences() = default;

std::string FilePreferences::defaultDataFolder() {
    char* folder = SDL_GetPrefPath("tamarek", "menulis");
    if (!folder) {
        log("prefs: no data folder (%s); using the current folder", SDL_GetError());
        return ".";
    }
    // SDL hands over ownership of the string, so it is copied before being freed. The trimming
    // below stops at one character, which keeps a bare "/" intact.
    std::string result = folder;
    SDL_free(folder);
    while (result.size() > 1 && result.back() == '/') result.pop_back();
    return result;
}

int FilePreferences::getInteger(const std::string& key, int defaultValue) const {
    return store_detail::readInteger(store_->values, key, defaultValue);
}

bool FilePreferences::getBool(const std::string& key, bool defaultValue) const {
    return store_detail::readBool(store_->values, key, defaultValue);
}

void FilePreferences::setInteger(const std::string& key, int value) {
    store_->set(key, {PreferenceValue::Type::Integer, value});
}

void FilePreferences::setBool(const std::string& key, bool value) {
    store_->set(key, {PreferenceValue::Type::Bool, value ? 1 : 0});
}

const std::string& FilePreferences::filePath() const { return store_->path; }
FilePreferences::Opened FilePreferences::opened() const { return store_->opened; }
const std::string& FilePreferences::damagedCopyPath() const { return store_->damagedCopy; }

}  // namespace kapur

// The preferences store of a real installation: one text file, "prefs.txt", in a data folder.
// Every write replaces the file at once and atomically, so a crash at any moment leaves the old
// or the new file. A damaged file (broken text, too large, not a regular file) reads as defaults
// and is renamed aside ("prefs.txt.damaged-1", "-2", ...) rather than destroyed; the next write
// makes a new one. A file that is there but cannot be read (permissions, I/O error) is not
// damaged: it stays where it is, untouched, and this session plays with defaults and saves
// nothing. A write that fails (full disk, read-only folder) logs one line and never throws: the
// new value holds for the session, the file keeps the old one. Every successful write is traced
// as "prefs KEY VALUE".
#pragma once
#include <memory>
#include <string>

#include "kapur/preferences.h"

namespace kapur {

class FilePreferences : public Preferences {
public:
    enum class Opened {
        Fresh,    // no file yet: every key reads as its default
        Loaded,   // the file was read whole
        Damaged,  // the file was broken: defaults, and the file was put aside
        Unreadable,  // the file cannot be read: defaults, nothing saved, the file left alone
    };

    // folder: where the file lives; created (with its parents) if missing. Reads the file now.
    explicit FilePreferences(const std::string& folder);
    ~FilePreferences() override;

    // The per-user data folder of this game from SDL (desktop and Android), without a trailing
    // slash; the current folder "." when SDL cannot tell.
    static std::string defaultDataFolder();

    int getInteger(const std::string& key, int defaultValue) const override;
    bool getBool(const std::string& key, bool defaultValue) const override;
    // A key that is empty or holds '=' or a line break is refused (logged, nothing stored).
    void setInteger(const std::string& key, int value) override;
    void setBool(const std::string& key, bool value) override;

    const std::string& filePath() const;
    Opened opened() const;
    // Where a damaged file was put aside; empty when none was.
    const std::string& damagedCopyPath() const;

private:
    struct Store;
    std::unique_ptr<Store> store_;
};

}  // namespace kapur

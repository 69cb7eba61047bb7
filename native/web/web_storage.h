// Stored values in the browser: the preferences file lives in a folder that emscripten keeps in
// IndexedDB (IDBFS). The folder is loaded from IndexedDB once before the game starts, and every
// preference write is sent back at once (the file store itself keeps its atomic rule inside the
// folder). That takes several browser tasks, so each write also keeps a quick copy of the file in
// localStorage at once; a page closed before IndexedDB has the write loads the quick copy instead. When IndexedDB is refused (private browsing, a blocked site) the game still plays with
// values for this session only, and the console says so once.
#pragma once
#include <memory>
#include <string>

#include "kapur/file_preferences.h"
#include "kapur/preferences.h"

namespace web {

// The folder the preferences file lives in.
extern const char* const kStoredFolder;

// Mounts the folder and loads it from IndexedDB; then calls ready() (from a later browser task).
void loadStoredFolder(void (*ready)());

// Writes the folder back to IndexedDB. Starts now; a write asked for while one is running is
// sent when that one ends, so the newest state always reaches IndexedDB. Does nothing when
// IndexedDB was refused.
void flushStoredFolder();

// The file store in the stored folder; every write is flushed to IndexedDB right away.
class BrowserPreferences : public kapur::Preferences {
public:
    BrowserPreferences();
    int getInteger(const std::string& key, int defaultValue) const override;
    bool getBool(const std::string& key, bool defaultValue) const override;
    void setInteger(const std::string& key, int value) override;
    void setBool(const std::string& key, bool value) override;

private:
    kapur::FilePreferences file_;
};

}  // namespace web

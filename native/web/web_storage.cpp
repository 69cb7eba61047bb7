#include "web_storage.h"

#include <emscripten.h>

namespace web {
namespace {

void (*g_ready)() = nullptr;

// The page's side of the store lives in Module.menulisStore: it counts finished flushes
// (the page and its tests wait on them) and remembers whether IndexedDB can be used.
EM_JS(void, mountAndLoad, (const char* folder), {
    const path = UTF8ToString(folder);
    const store = Module.menulisStore = Module.menulisStore || {};
    store.usable = true;
    store.flushes = 0;
    store.running = false;
    store.again = false;
    store.path = path;
    const sessionOnly = function(why) {
        if (!store.usable) return;
        store.usable = false;
        console.warn('Menulis: stored values are kept for this session only (' + why + ')');
    };
    store.sessionOnly = sessionOnly;
    try {
        FS.mkdir(path);
        FS.mount(IDBFS, {}, path);
    } catch (e) {
        sessionOnly('no stored folder: ' + e);
        setTimeout(function() { _menulis_web_storage_ready(); }, 0);
        return;
    }
    let answered = false;
    const answer = function(error) {
        if (answered) return;
        answered = true;
        if (error) sessionOnly('IndexedDB: ' + (error.message || error));
        _menulis_web_storage_ready();
    };
    // A browser that never answers (IndexedDB hanging in some private modes) must not keep
    // the game from starting.
    setTimeout(function() { answer('no answer from IndexedDB'); }, 4000);
    try {
        FS.syncfs(true, answer);
    } catch (e) {
        answer(e);
    }
});

EM_JS(void, flushToIndexedDb, (), {
    const store = Module.menulisStore;
    if (!store || !store.usable) return;
    if (store.running) {
        store.again = true;
        return;
    }
    const start = function() {
        store.running = true;
        store.again = false;
        FS.syncfs(false, function(error) {
            store.running = false;
            if (error) {
                store.sessionOnly('IndexedDB: ' + (error.message || error));
                return;
            }
            store.flushes++;
            if (store.again) start();
        });
    };
    start();
});

}  // namespace

const char* const kStoredFolder = "/menulis";

void loadStoredFolder(void (*ready)()) {
    g_ready = ready;
    mountAndLoad(kStoredFolder);
}

void flushStoredFolder() { flushToIndexedDb(); }

BrowserPreferences::BrowserPreferences() : file_(kStoredFolder) {
    // A damaged file was put aside in the folder: keep that in IndexedDB too.
    if (file_.opened() == kapur::FilePreferences::Opened::Damaged) flushStoredFolder();
}

int BrowserPreferences::getInteger(const std::string& key, int defaultValue) const {
    return file_.getInteger(key, defaultValue);
}

bool BrowserPreferences::getBool(const std::string& key, bool defaultValue) const {
    return file_.getBool(key, defaultValue);
}

void BrowserPreferences::setInteger(const std::string& key, int value) {
    file_.setInteger(key, value);
    flushStoredFolder();
}

void BrowserPreferences::setBool(const std::string& key, bool value) {
    file_.setBool(key, value);
    flushStoredFolder();
}

}  // namespace web

extern "C" EMSCRIPTEN_KEEPALIVE void menulis_web_storage_ready() {
    if (web::g_ready) web::g_ready();
}

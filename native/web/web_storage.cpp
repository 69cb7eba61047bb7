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
    // A quick copy of the preferences file in localStorage, written at once with every write.
    // The IndexedDB write takes several browser tasks; a page reloaded or closed in between
    // would lose it, the quick copy is already kept. When the folder comes back from IndexedDB
    // the copy is the newer file wherever the two differ. Bytes are kept one to a character.
    const file = path + '/prefs.txt';
    const copyKey = 'menulis-copy:' + file;
    const copyLimit = 64 * 1024;
    const quickStore = function() {
        try { return window.localStorage; } catch (e) { return null; }
    };
    store.keepCopy = function() {
        const quick = quickStore();
        if (!quick) return;
        try {
            const bytes = FS.readFile(file);
            if (bytes.length > copyLimit) {
                quick.removeItem(copyKey);
                return;
            }
            let text = "";
            for (let at = 0; at < bytes.length; at += 4096) {
                text += String.fromCharCode.apply(null, bytes.subarray(at, at + 4096));
            }
            quick.setItem(copyKey, text);
        } catch (e) {
            // No file yet, or no room: an old copy must never stand for a newer file.
            try { quick.removeItem(copyKey); } catch (ignored) {}
        }
    };
    const restoreCopy = function() {
        const quick = quickStore();
        let text = null;
        try { text = quick ? quick.getItem(copyKey) : null; } catch (e) {}
        if (text === null || text.length > copyLimit) return false;
        const bytes = new Uint8Array(text.length);
        for (let i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i) & 0xff;
        try {
            const stored = FS.readFile(file);
            if (stored.length === bytes.length && stored.every(function(b, i) { return b === bytes[i]; })) {
                return false;
            }
        } catch (e) {}
        try {
            FS.writeFile(file, bytes);
            console.log('Menulis: stored values taken from the newer quick copy');
            return true;
        } catch (e) {
            return false;
        }
    };
    // Sends the folder to IndexedDB; a flush asked for while one runs follows when it ends,
    // so the newest state always arrives.
    store.flush = function() {
        if (!store.usable) return;
        store.keepCopy();
        if (store.running) {
            store.again = true;
            return;
        }
        store.running = true;
        store.again = false;
        FS.syncfs(false, function(error) {
            store.running = false;
            if (error) {
                sessionOnly('IndexedDB: ' + (error.message || error));
                return;
            }
            store.flushes++;
            if (store.again) store.flush();
        });
    };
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
        if (error) {
            sessionOnly('IndexedDB: ' + (error.message || error));
        } else if (restoreCopy()) {
            store.flush();
        }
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
    if (Module.menulisStore && Module.menulisStore.flush) Module.menulisStore.flush();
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

/*
 * Turns asset names into file paths under one shared root folder. The root is worked out on first
 * use and stays until setAssetRoot replaces it; assetPath and assetExists read it afresh on each
 * call.
 */
#include "kapur/assets.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>

namespace kapur {

namespace {

bool isFolder(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string defaultRoot() {
    char exe[PATH_MAX];
    // readlink writes no terminating zero, so n gives the length: /opt/game/run leads to
    // /opt/game/assets.
    ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n > 0) {
        std::string path(exe, size_t(n));
        std::string beside = path.substr(0, path.rfind('/')) + "/assets";
        if (isFolder(beside)) return beside;
    }
    return ".";
}

std::string& root() {
    static std::string folder = defaultRoot();
    return folder;
}

}  // namespace

void setAssetRoot(const std::string& folder) { root() = folder.empty() ? "." : folder; }

const std::string& assetRoot() { return root(); }

std::string assetPath(const std::string& relative) {
    if (!relative.empty() && relative[0] == '/') return relative;  // already a full path
    return root() + "/" + relative;
}

bool assetExists(const std::string& relative) {
    struct stat info;
    return !relative.empty() && stat(assetPath(relative).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace kapur

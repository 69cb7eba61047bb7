// Reads the length of an Ogg Vorbis file from its headers without decoding it.
#pragma once
#include <string>
#include <unordered_map>

namespace kapur {
namespace audio_detail {

struct OggLength {
    bool valid = false;   // false: missing, unreadable, not a regular file or not Ogg Vorbis
    double seconds = 0;   // play length; 0 when the file holds no finished audio packet
};

// fullPath is a file-system path. Reads the first page and at most the last 64 KiB.
OggLength readOggLength(const std::string& fullPath);

// Lengths of asset files, each file read once (a missing one is remembered as missing).
class OggLengthCache {
public:
    // path: an asset path, resolved with assetPath(). firstTime: set when the file was read now.
    const OggLength& lengthOf(const std::string& path, bool* firstTime = nullptr);
    void clear() { lengths_.clear(); }

private:
    std::unordered_map<std::string, OggLength> lengths_;
};

}  // namespace audio_detail
}  // namespace kapur

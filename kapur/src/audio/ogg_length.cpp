#include "ogg_length.h"

#include "kapur/assets.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace kapur {
namespace audio_detail {
namespace {

constexpr size_t kPageHeaderSize = 27;  // up to and including the segment count
constexpr long kTailBytes = 64 * 1024;  // an Ogg page is at most 65307 bytes

uint32_t readLE32(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

int64_t readLE64(const unsigned char* p) {
    uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = v << 8 | p[i];
    return int64_t(v);
}

bool isPageStart(const unsigned char* p) { return std::memcmp(p, "OggS", 4) == 0 && p[4] == 0; }

// The sample rate from the Vorbis identification header on the first page; 0 if there is none.
uint32_t readSampleRate(std::FILE* file) {
    unsigned char head[kPageHeaderSize + 255];
    if (std::fread(head, 1, kPageHeaderSize, file) != kPageHeaderSize || !isPageStart(head)) return 0;
    const size_t segments = head[26];
    if (std::fread(head + kPageHeaderSize, 1, segments, file) != segments) return 0;
    unsigned char packet[16];
    if (std::fread(packet, 1, sizeof packet, file) != sizeof packet) return 0;
    if (packet[0] != 1 || std::memcmp(packet + 1, "vorbis", 6) != 0) return 0;
    // version (4 bytes) must be 0, then channels (1 byte), then the rate
    if (readLE32(packet + 7) != 0 || packet[11] == 0) return 0;
    return readLE32(packet + 12);
}

}  // namespace

OggLength readOggLength(const std::string& fullPath) {
    OggLength result;
    std::FILE* file = std::fopen(fullPath.c_str(), "rb");
    if (!file) return result;
    const uint32_t rate = readSampleRate(file);
    if (rate == 0 || std::fseek(file, 0, SEEK_END) != 0) {
        std::fclose(file);
        return result;
    }
    const long size = std::ftell(file);
    const long start = size > kTailBytes ? size - kTailBytes : 0;
    std::vector<unsigned char> tail(size_t(size - start));
    const bool readTail = std::fseek(file, start, SEEK_SET) == 0 &&
                          std::fread(tail.data(), 1, tail.size(), file) == tail.size();
    std::fclose(file);
    if (!readTail) return result;

    result.valid = true;
    // The granule position of the last page that ends a packet is the stream's sample count.
    for (size_t i = tail.size() >= kPageHeaderSize ? tail.size() - kPageHeaderSize + 1 : 0; i-- > 0;) {
        if (!isPageStart(&tail[i])) continue;
        const int64_t granule = readLE64(&tail[i + 6]);
        if (granule > 0) {
            result.seconds = double(granule) / rate;
            break;
        }
    }
    return result;
}

const OggLength& OggLengthCache::lengthOf(const std::string& path, bool* firstTime) {
    auto found = lengths_.find(path);
    const bool reading = found == lengths_.end();
    if (reading) found = lengths_.emplace(path, readOggLength(assetPath(path))).first;
    if (firstTime) *firstTime = reading;
    return found->second;
}

}  // namespace audio_detail
}  // namespace kapur

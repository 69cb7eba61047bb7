#include "ogg_length.h"

#include "kapur/assets.h"
#include "kapur/file_reading.h"

#include <errno.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace kapur {
namespace audio_detail {
namespace {

constexpr size_t kPageHeaderSize = 27;  // up to and including the segment count
constexpr uint64_t kTailBytes = 64 * 1024;  // an Ogg page is at most 65307 bytes

uint32_t readLE32(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

int64_t readLE64(const unsigned char* p) {
    uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = v << 8 | p[i];
    return int64_t(v);
}

bool isPageStart(const unsigned char* p) { return std::memcmp(p, "OggS", 4) == 0 && p[4] == 0; }

// Reads count bytes at offset; false when the file has fewer.
bool readAt(int fd, uint64_t offset, unsigned char* out, size_t count) {
    size_t done = 0;
    while (done < count) {
        const ssize_t n = ::pread(fd, out + done, count - done, off_t(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}

// The sample rate from the Vorbis identification header on the first page; 0 if there is none.
uint32_t readSampleRate(int fd) {
    unsigned char head[kPageHeaderSize + 255];
    if (!readAt(fd, 0, head, kPageHeaderSize) || !isPageStart(head)) return 0;
    const size_t segments = head[26];
    if (!readAt(fd, kPageHeaderSize, head + kPageHeaderSize, segments)) return 0;
    unsigned char packet[16];
    if (!readAt(fd, kPageHeaderSize + segments, packet, sizeof packet)) return 0;
    if (packet[0] != 1 || std::memcmp(packet + 1, "vorbis", 6) != 0) return 0;
    // version (4 bytes) must be 0, then channels (1 byte), then the rate
    if (readLE32(packet + 7) != 0 || packet[11] == 0) return 0;
    return readLE32(packet + 12);
}

}  // namespace

OggLength readOggLength(const std::string& fullPath) {
    OggLength result;
    // Only two small pieces are read, so the music's limit serves for effects too.
    const RegularFile file = RegularFile::open(fullPath, kMaxMusicFileBytes);
    if (!file.isOpen()) return result;
    const uint32_t rate = readSampleRate(file.descriptor());
    if (rate == 0) return result;
    const uint64_t size = file.size();
    const uint64_t start = size > kTailBytes ? size - kTailBytes : 0;
    std::vector<unsigned char> tail(size_t(size - start));
    if (!readAt(file.descriptor(), start, tail.data(), tail.size())) return result;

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

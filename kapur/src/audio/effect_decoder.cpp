/*
 * Turns Ogg Vorbis bytes held in memory into a 16-bit PCM WAV file, also in memory. The vorbisfile
 * library pulls its input through three callbacks that share one MemoryStream cursor. decodeEffect
 * collects the samples first and writes the header last, because the header states the data size.
 * A result other than Decoded leaves the output empty.
 */
#include "effect_decoder.h"

#include <vorbis/vorbisfile.h>

#include <cstdio>
#include <cstring>

namespace kapur {
namespace audio_detail {
namespace {

struct MemoryStream {
    const std::vector<uint8_t>* bytes;
    size_t at;
};

size_t readStream(void* out, size_t size, size_t count, void* source) {
    auto* stream = static_cast<MemoryStream*>(source);
    // Cannot wrap: reads stop at the end and seekStream refuses targets past it.
    const size_t left = stream->bytes->size() - stream->at;
    const size_t wanted = size && count ? size * count : 0;
    const size_t n = wanted < left ? wanted : left;
    if (n) std::memcpy(out, stream->bytes->data() + stream->at, n);
    stream->at += n;
    return size ? n / size : 0;
}

// A refused seek leaves the cursor where it was. The end itself is a valid target: vorbisfile
// seeks there to measure the stream.
int seekStream(void* source, ogg_int64_t offset, int whence) {
    auto* stream = static_cast<MemoryStream*>(source);
    const ogg_int64_t size = ogg_int64_t(stream->bytes->size());
    ogg_int64_t to = whence == SEEK_SET ? offset : whence == SEEK_CUR ? ogg_int64_t(stream->at) + offset : size + offset;
    if (to < 0 || to > size) return -1;
    stream->at = size_t(to);
    return 0;
}

long tellStream(void* source) { return long(static_cast<MemoryStream*>(source)->at); }

// Lowest byte first: 44100 (0xAC44) in 4 bytes becomes 44 AC 00 00.
void putLE(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(uint8_t(value >> (8 * i)));
}

void putWavHeader(std::vector<uint8_t>& out, int channels, long rate, uint32_t dataBytes) {
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // RIFF counts what follows its first 8 bytes: the rest of the 44-byte header, 36, plus the
    // samples.
    putLE(out, 36 + dataBytes, 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    putLE(out, 16, 4);
    putLE(out, 1, 2);  // PCM
    putLE(out, uint32_t(channels), 2);
    putLE(out, uint32_t(rate), 4);
    putLE(out, uint32_t(rate) * uint32_t(channels) * 2, 4);
    putLE(out, uint32_t(channels) * 2, 2);
    putLE(out, 16, 2);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    putLE(out, dataBytes, 4);
}

}  // namespace

EffectDecoding decodeEffect(const std::vector<uint8_t>& ogg, double maxSeconds, std::vector<uint8_t>* wav) {
    wav->clear();
    MemoryStream stream{&ogg, 0};
    // No close callback: the stream is a local that ov_clear need not release.
    const ov_callbacks callbacks{readStream, seekStream, nullptr, tellStream};
    OggVorbis_File file;
    if (ov_open_callbacks(&stream, &file, nullptr, 0, callbacks) != 0) return EffectDecoding::NotVorbis;
    const vorbis_info* info = ov_info(&file, -1);
    if (!info || info->channels < 1 || info->channels > 8 || info->rate < 1000 || info->rate > 192000) {
        ov_clear(&file);
        return EffectDecoding::Broken;
    }
    const int channels = info->channels;
    const long rate = info->rate;
    // Frames x channels x 2 bytes: 30 s of 44100 Hz stereo allows 5,292,000 bytes.
    const uint64_t maxBytes = uint64_t(maxSeconds * double(rate)) * uint64_t(channels) * 2;
    // What the headers claim first (cheap), then what decoding really gives.
    const ogg_int64_t claimed = ov_pcm_total(&file, -1);
    // A total that is unknown (negative) or zero passes here; the loop below still enforces the
    // limit.
    EffectDecoding result = claimed > 0 && uint64_t(claimed) * uint64_t(channels) * 2 > maxBytes
                                ? EffectDecoding::TooLong
                                : EffectDecoding::Decoded;
    std::vector<uint8_t> pcm;
    char buffer[4096];
    while (result == EffectDecoding::Decoded) {
        int section = 0;
        // Little-endian, 2-byte, signed samples, the layout the WAV header announces.
        const long n = ov_read(&file, buffer, sizeof buffer, 0, 2, 1, &section);
        if (n == 0) break;
        if (n == OV_HOLE) continue;  // a gap in the data: decoders play on
        if (n < 0) {
            result = EffectDecoding::Broken;
            break;
        }
        const vorbis_info* now = ov_info(&file, section);
        if (!now || now->channels != channels || now->rate != rate) {
            result = EffectDecoding::Broken;  // a chained stream that changes its format
            break;
        }
        // Tested before appending, so pcm never grows past the limit; an exact fit is accepted.
        if (pcm.size() + size_t(n) > maxBytes) {
            result = EffectDecoding::TooLong;
            break;
        }
        pcm.insert(pcm.end(), buffer, buffer + n);
    }
    ov_clear(&file);
    if (result != EffectDecoding::Decoded) return result;
    wav->reserve(44 + pcm.size());
    putWavHeader(*wav, channels, rate, uint32_t(pcm.size()));
    wav->insert(wav->end(), pcm.begin(), pcm.end());
    return result;
}

}  // namespace audio_detail
}  // namespace kapur

/*
 * Turns a preference map into checksummed text and back. Formatting writes one key=type:value line
 * per entry and closes with a checksum of those lines. Parsing first recomputes that checksum and
 * compares it, then reads the lines into a fresh map, which reaches the caller only if every line
 * is accepted.
 */
#include "preferences_text.h"

#include <cstdint>
#include <cstdio>

namespace kapur {
namespace store_detail {
namespace {

const std::string kChecksumPrefix = "checksum=crc32:";

// CRC-32 (IEEE 802.3, reflected 0xEDB88320), bitwise: files are tiny.
uint32_t crc32(const char* data, size_t size) {
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) {
        // The cast matters where char is signed: a byte of 0x80 or more would otherwise be
        // sign-extended and flip the upper 24 bits as well.
        crc ^= uint8_t(data[i]);
        // 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the
        // polynomial is mixed in only for a set bit: 2 becomes 1, while 1 becomes 0xEDB88320.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

std::string checksumLine(const std::string& body) {
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08x", unsigned(crc32(body.data(), body.size())));
    return kChecksumPrefix + hex + "\n";
}

// Only what formatPreferences writes: an optional '-', then 1 to 10 digits, within int32.
bool parseInteger(const std::string& text, int* value) {
    size_t i = text.size() > 0 && text[0] == '-' ? 1 : 0;
    const size_t digits = text.size() - i;
    // Also turns away empty text and a lone "-". Ten digits reach at most 9999999999, which
    // int64_t holds, so the range check below sees the true value: -2147483648 passes and
    // 2147483648 does not.
    if (digits == 0 || digits > 10) return false;
    int64_t v = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        v = v * 10 + (text[i] - '0');
    }
    if (text[0] == '-') v = -v;
    if (v < INT32_MIN || v > INT32_MAX) return false;
    *value = int(v);
    return true;
}

bool parseLine(const std::string& line, PreferenceMap* values) {
    const size_t equals = line.find('=');
    if (equals == std::string::npos) return false;
    const std::string key = line.substr(0, equals);
    // Searching from the '=' leaves any earlier colon in the key. A repeated key is refused below,
    // since a map cannot have written it twice.
    const size_t colon = line.find(':', equals);
    if (!isValidPreferenceKey(key) || colon == std::string::npos || values->count(key)) return false;
    const std::string type = line.substr(equals + 1, colon - equals - 1);
    const std::string text = line.substr(colon + 1);
    PreferenceValue value;
    if (type == "int") {
        value.type = PreferenceValue::Type::Integer;
        if (!parseInteger(text, &value.value)) return false;
    } else if (type == "bool" && (text == "true" || text == "false")) {
        value.type = PreferenceValue::Type::Bool;
        value.value = text == "true";
    } else {
        return false;
    }
    (*values)[key] = value;
    return true;
}

}  // namespace

std::string formatPreferences(const PreferenceMap& values) {
    std::string body;
    for (const auto& entry : values) {
        const char* type = entry.second.type == PreferenceValue::Type::Bool ? "bool" : "int";
        body += entry.first + "=" + type + ":" + valueText(entry.second) + "\n";
    }
    return body + checksumLine(body);
}

bool parsePreferences(const std::string& text, PreferenceMap* values) {
    if (text.empty() || text.back() != '\n') return false;
    // Starting at size() - 2 skips the final line break and finds the one before it: after
    // "a=int:1" that is index 7, so the checksum line starts at 8. A file with only a checksum
    // line has an empty body and is a valid empty map.
    const size_t lastLine = text.rfind('\n', text.size() - 2);
    const size_t checksumStart = lastLine == std::string::npos ? 0 : lastLine + 1;
    const std::string body = text.substr(0, checksumStart);
    if (text.compare(checksumStart, std::string::npos, checksumLine(body)) != 0) return false;

    PreferenceMap parsed;
    size_t start = 0;
    while (start < body.size()) {
        // A body that is not empty ends in a line break, so find() succeeds on each pass.
        const size_t end = body.find('\n', start);
        if (!parseLine(body.substr(start, end - start), &parsed)) return false;
        start = end + 1;
    }
    values->swap(parsed);
    return true;
}

}  // namespace store_detail
}  // namespace kapur

/*
 * Holds the shared rules for reading, checking and tracing typed preference values. Reads fall
 * back to the caller's default instead of converting between integer and bool.
 */
#include "preference_values.h"

#include "kapur/log.h"
#include "kapur/trace.h"

namespace kapur {
namespace store_detail {

bool isValidPreferenceKey(const std::string& key) {
    // The length 4 keeps the NUL in the set; without it the string would end before that
    // character.
    return !key.empty() && key.find_first_of(std::string("=\n\r\0", 4)) == std::string::npos;
}

bool acceptKey(const std::string& key) {
    if (isValidPreferenceKey(key)) return true;
    std::string shown = key;
    // Line breaks would split the log line and a NUL would cut it short, so each is shown as a
    // question mark.
    for (char& c : shown)
        if (c == '\n' || c == '\r' || c == '\0') c = '?';
    log("prefs: refused the key \"%s\" (empty, or holds '=' or a line break)", shown.c_str());
    return false;
}

int readInteger(const PreferenceMap& values, const std::string& key, int defaultValue) {
    auto found = values.find(key);
    // A stored bool is not read as 0 or 1 here; it gives the default.
    if (found == values.end() || found->second.type != PreferenceValue::Type::Integer) return defaultValue;
    return found->second.value;
}

bool readBool(const PreferenceMap& values, const std::string& key, bool defaultValue) {
    auto found = values.find(key);
    if (found == values.end() || found->second.type != PreferenceValue::Type::Bool) return defaultValue;
    return found->second.value != 0;
}

std::string valueText(const PreferenceValue& value) {
    if (value.type == PreferenceValue::Type::Bool) return value.value ? "true" : "false";
    return std::to_string(value.value);
}

void traceWrite(const std::string& key, const PreferenceValue& value) {
    trace("prefs", key + " " + valueText(value));
}

}  // namespace store_detail
}  // namespace kapur

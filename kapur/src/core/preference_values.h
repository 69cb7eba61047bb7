// The typed values both preference stores hold, and the rules they share: which keys are
// allowed, how a value of the wrong type reads, and the trace line of a write.
#pragma once
#include <map>
#include <string>

namespace kapur {
namespace store_detail {

struct PreferenceValue {
    enum class Type { Integer, Bool };
    Type type = Type::Integer;
    int value = 0;  // a bool is 0 or 1
};

using PreferenceMap = std::map<std::string, PreferenceValue>;  // sorted: files come out the same

// Non-empty, without '=', line breaks or NUL (the file keeps one "key=type:value" per line).
bool isValidPreferenceKey(const std::string& key);
// isValidPreferenceKey, logging one line for a refused key.
bool acceptKey(const std::string& key);

// A key that is absent or holds the other type reads as the default.
int readInteger(const PreferenceMap& values, const std::string& key, int defaultValue);
bool readBool(const PreferenceMap& values, const std::string& key, bool defaultValue);

// "prefs KEY VALUE": integers as digits, bools as true/false.
void traceWrite(const std::string& key, const PreferenceValue& value);
std::string valueText(const PreferenceValue& value);

}  // namespace store_detail
}  // namespace kapur

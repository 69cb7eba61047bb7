/*
 * Keeps typed preference values in a map owned by the object, with reading, key checks and tracing
 * left to the shared store_detail helpers.
 */
#include "kapur/memory_preferences.h"

#include "preference_values.h"

namespace kapur {

using store_detail::PreferenceValue;

struct MemoryPreferences::Values {
    store_detail::PreferenceMap map;

    // A refused key changes nothing and leaves no trace line. An accepted one replaces the old
    // value together with its type.
    void set(const std::string& key, PreferenceValue value) {
        if (!store_detail::acceptKey(key)) return;
        map[key] = value;
        store_detail::traceWrite(key, value);
    }
};

MemoryPreferences::MemoryPreferences() : values_(new Values) {}
// Defined here because unique_ptr needs the complete Values to delete it.
MemoryPreferences::~MemoryPreferences() = default;

int MemoryPreferences::getInteger(const std::string& key, int defaultValue) const {
    return store_detail::readInteger(values_->map, key, defaultValue);
}

bool MemoryPreferences::getBool(const std::string& key, bool defaultValue) const {
    return store_detail::readBool(values_->map, key, defaultValue);
}

void MemoryPreferences::setInteger(const std::string& key, int value) {
    values_->set(key, {PreferenceValue::Type::Integer, value});
}

void MemoryPreferences::setBool(const std::string& key, bool value) {
    values_->set(key, {PreferenceValue::Type::Bool, value ? 1 : 0});
}

}  // namespace kapur

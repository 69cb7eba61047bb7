// Any text as the preferences file: the reader either refuses it and leaves the values alone,
// or takes it, and then writing those values again gives back exactly the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "preferences_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    kapur::store_detail::PreferenceMap values;
    const bool taken = kapur::store_detail::parsePreferences(text, &values);
    if (!taken && !values.empty()) std::abort();
    if (taken && kapur::store_detail::formatPreferences(values) != text) std::abort();
    return 0;
}

// The text form of the preferences file:
//   MUSIC=bool:false
//   used2=int:3
//   checksum=crc32:1c291ca3
// One line per key, sorted, then a CRC-32 of all bytes before the checksum line, so a torn,
// truncated or bit-flipped file is told apart from a good one.
#pragma once
#include <string>

#include "preference_values.h"

namespace kapur {
namespace store_detail {

std::string formatPreferences(const PreferenceMap& values);
// Returns false (and leaves values alone) unless text is exactly a file formatPreferences writes.
bool parsePreferences(const std::string& text, PreferenceMap* values);

}  // namespace store_detail
}  // namespace kapur

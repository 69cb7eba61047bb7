// Whole-file replacement that a crash or power cut cannot tear: write "<path>.tmp" in the same
// folder, flush it to the disk, rename it over path, then flush the folder's entry.
#pragma once
#include <string>

namespace kapur {
namespace store_detail {

// On failure path is untouched, the temporary file is removed and *error says why.
bool replaceFileAtomically(const std::string& path, const std::string& contents, std::string* error);

enum class ReadResult { Read, Missing, Failed };
// Reads at most maxBytes; a longer file is Failed. Missing also when a folder on the way is missing.
ReadResult readSmallFile(const std::string& path, size_t maxBytes, std::string* contents);

// Creates folder and its parents (mode 0700); true if it exists afterwards.
bool makeFolders(const std::string& folder);

}  // namespace store_detail
}  // namespace kapur

// Whole-file replacement that a crash or power cut cannot tear: write "<path>.tmp" in the same
// folder, flush it to the disk, rename it over path, then flush the folder's entry. The
// temporary file is always made afresh: whatever stands under its name (a leftover, a link
// planted there, a named pipe) is removed first and never followed or opened.
#pragma once
#include <string>

namespace kapur {
namespace store_detail {

// On failure path is untouched, the temporary file is removed and *error says why.
bool replaceFileAtomically(const std::string& path, const std::string& contents, std::string* error);

enum class ReadResult {
    Read,
    Missing,     // also when a folder on the way is missing
    Damaged,     // longer than maxBytes, or not a regular file (a folder, a named pipe)
    Unreadable,  // there, but cannot be opened or read (permissions, I/O error)
};
// Reads a regular file of at most maxBytes without blocking; *problem says what went wrong.
ReadResult readSmallFile(const std::string& path, size_t maxBytes, std::string* contents, std::string* problem);

// Creates folder and its parents (mode 0700); true if it exists afterwards.
bool makeFolders(const std::string& folder);

}  // namespace store_detail
}  // namespace kapur

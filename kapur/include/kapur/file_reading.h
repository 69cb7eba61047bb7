// Reading the files the game is given (assets, the preferences file, scripts) without trusting
// them: only regular files are opened (a folder, a named pipe or a device is refused before any
// read, so nothing blocks), every kind of file has a size limit, and each problem has a name that
// a log line can give together with the file's path. Never throws.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace kapur {

// Size limits per kind of file, in bytes on disk. The largest file of each kind the game ships is
// far below these; anything bigger is a broken copy or not the game's file.
constexpr uint64_t kMaxImageFileBytes = 16ull << 20;   // the largest picture is under 200 KB
constexpr uint64_t kMaxEffectFileBytes = 4ull << 20;    // effects and voices: a few seconds, under 200 KB
constexpr uint64_t kMaxMusicFileBytes = 64ull << 20;   // tunes stream from the file
constexpr uint64_t kMaxFontFileBytes = 16ull << 20;    // the one TrueType font is under 1 MB
constexpr uint64_t kMaxStrokeFileBytes = 4ull << 20;   // a set's centre lines are some 10 KB
constexpr uint64_t kMaxScriptFileBytes = 64ull << 20;  // a million-event storm is about 20 MB

enum class FileProblem {
    None,
    Missing,     // no such file, or a folder on the way is missing
    NotRegular,  // a folder, a named pipe, a socket or a device
    TooLarge,    // more bytes than the kind allows
    Unreadable,  // it exists but cannot be opened or read (permissions, a link loop, I/O error)
};

// "missing", "not a regular file", "larger than 33554432 bytes", "cannot be read (Permission denied)".
std::string describeFileProblem(FileProblem problem, uint64_t maxBytes, int error);

// An open regular file no larger than its limit. Owns the descriptor.
class RegularFile {
public:
    RegularFile() = default;
    ~RegularFile();
    RegularFile(RegularFile&& other) noexcept;
    RegularFile& operator=(RegularFile&& other) noexcept;
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    // Opens path for reading. On failure problem() says why and the object holds nothing.
    static RegularFile open(const std::string& path, uint64_t maxBytes);

    bool isOpen() const { return fd_ >= 0; }
    FileProblem problem() const { return problem_; }
    // The problem as text (see describeFileProblem); empty when the file is open.
    std::string problemText() const;
    uint64_t size() const { return size_; }  // bytes, when open
    int descriptor() const { return fd_; }

    // Reads the whole file (size() bytes, and no more even if it grew since it was opened).
    // False on a read error or when the file shrank; problem() is then Unreadable.
    bool readAll(std::vector<uint8_t>* bytes);
    bool readAll(std::string* text);
    // Hands the descriptor over to a stdio stream (for libraries that read lazily); nullptr on
    // failure. The object holds nothing afterwards.
    std::FILE* releaseAsStream();

private:
    template <class Buffer>
    bool readInto(Buffer* buffer);

    int fd_ = -1;
    uint64_t size_ = 0;
    uint64_t maxBytes_ = 0;
    FileProblem problem_ = FileProblem::Missing;
    int error_ = 0;  // errno of the failure, for the text
};

// The whole file in one call; on failure *problem names the reason (bytes is left empty).
bool readRegularFile(const std::string& path, uint64_t maxBytes, std::vector<uint8_t>* bytes,
                     std::string* problem);
bool readRegularFile(const std::string& path, uint64_t maxBytes, std::string* text, std::string* problem);

}  // namespace kapur

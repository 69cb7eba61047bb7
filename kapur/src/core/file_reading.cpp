/*
 * Opens a regular file under a size limit, then reads it whole or hands it on as a stdio stream.
 * open() does the checks and records either a descriptor or a problem with its errno; readAll()
 * and releaseAsStream() work on that descriptor, and problemText() words what went wrong. The
 * object owns the descriptor until it is moved from or released. readRegularFile() runs the whole
 * sequence in one call.
 */
#include "kapur/file_reading.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <utility>

namespace kapur {

std::string describeFileProblem(FileProblem problem, uint64_t maxBytes, int error) {
    switch (problem) {
        case FileProblem::None: return "";
        case FileProblem::Missing: return "missing";
        case FileProblem::NotRegular: return "not a regular file";
        case FileProblem::TooLarge: return "larger than " + std::to_string(maxBytes) + " bytes";
        case FileProblem::Unreadable:
            return error ? std::string("cannot be read (") + std::strerror(error) + ")" : "cannot be read";
    }
    return "cannot be read";
}

RegularFile::~RegularFile() {
    if (fd_ >= 0) ::close(fd_);
}

RegularFile::RegularFile(RegularFile&& other) noexcept { *this = std::move(other); }

RegularFile& RegularFile::operator=(RegularFile&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        // The source is left with -1, so its destructor does not close the descriptor that now
        // belongs here.
        fd_ = std::exchange(other.fd_, -1);
        size_ = other.size_;
        maxBytes_ = other.maxBytes_;
        problem_ = other.problem_;
        error_ = other.error_;
    }
    return *this;
}

RegularFile RegularFile::open(const std::string& path, uint64_t maxBytes) {
    RegularFile file;
    file.maxBytes_ = maxBytes;
    const auto failed = [&file](FileProblem problem, int error) {
        file.problem_ = problem;
        file.error_ = error;
        return std::move(file);
    };
    // stat first, so that a device is never opened (opening some has effects of its own).
    struct stat info;
    if (path.empty()) return failed(FileProblem::Missing, 0);
    if (::stat(path.c_str(), &info) != 0)
        return failed(errno == ENOENT || errno == ENOTDIR ? FileProblem::Missing : FileProblem::Unreadable, errno);
    if (!S_ISREG(info.st_mode)) return failed(FileProblem::NotRegular, 0);
    // O_NONBLOCK: should the name become a named pipe between stat and open, open must not wait
    // for a writer. fstat then checks what was really opened.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return failed(errno == ENOENT ? FileProblem::Missing : FileProblem::Unreadable, errno);
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return failed(FileProblem::NotRegular, 0);
    }
    // The limit itself is allowed: with maxBytes 100, a file of 100 bytes opens and one of 101 is
    // TooLarge.
    if (info.st_size < 0 || uint64_t(info.st_size) > maxBytes) {
        ::close(fd);
        return failed(FileProblem::TooLarge, 0);
    }
    // O_NONBLOCK was for the open alone; clearing it gives a released stream an ordinary
    // descriptor.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    file.fd_ = fd;
    file.size_ = uint64_t(info.st_size);
    file.problem_ = FileProblem::None;
    return file;
}

std::string RegularFile::problemText() const { return describeFileProblem(problem_, maxBytes_, error_); }

// Reads the size seen at open, so bytes appended since are ignored. pread leaves the file offset
// alone, so a repeated read or a later stream still starts at byte 0. A file that has shrunk gives
// n == 0, which fails as Unreadable with error 0, worded as a plain "cannot be read".
template <class Buffer>
bool RegularFile::readInto(Buffer* buffer) {
    buffer->clear();
    if (fd_ < 0) return false;
    buffer->resize(size_t(size_));
    size_t done = 0;
    while (done < buffer->size()) {
        const ssize_t n = ::pread(fd_, &(*buffer)[done], buffer->size() - done, off_t(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error_ = n < 0 ? errno : 0;
            problem_ = FileProblem::Unreadable;
            buffer->clear();
            return false;
        }
        done += size_t(n);
    }
    return true;
}

bool RegularFile::readAll(std::vector<uint8_t>* bytes) { return readInto(bytes); }

bool RegularFile::readAll(std::string* text) { return readInto(text); }

std::FILE* RegularFile::releaseAsStream() {
    if (fd_ < 0) return nullptr;
    std::FILE* stream = ::fdopen(fd_, "rb");
    if (!stream) {
        // errno is saved before close can change it.
        error_ = errno;
        problem_ = FileProblem::Unreadable;
        ::close(fd_);
    }
    // On success the stream owns the descriptor, on failure it is already closed; -1 keeps the
    // destructor from closing it again.
    fd_ = -1;
    return stream;
}

namespace {

template <class Buffer>
bool readWhole(const std::string& path, uint64_t maxBytes, Buffer* buffer, std::string* problem) {
    buffer->clear();
    RegularFile file = RegularFile::open(path, maxBytes);
    // An empty file succeeds with an empty buffer; problem is written on failure only.
    if (file.isOpen() && file.readAll(buffer)) return true;
    if (problem) *problem = file.problemText();
    return false;
}

}  // namespace

bool readRegularFile(const std::string& path, uint64_t maxBytes, std::vector<uint8_t>* bytes, std::string* problem) {
    return readWhole(path, maxBytes, bytes, problem);
}

bool readRegularFile(const std::string& path, uint64_t maxBytes, std::string* text, std::string* problem) {
    return readWhole(path, maxBytes, text, problem);
}

}  // namespace kapur

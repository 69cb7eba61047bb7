#include "atomic_file.h"

#include "kapur/file_reading.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace kapur {
namespace store_detail {
namespace {

std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool writeAll(int fd, const std::string& contents) {
    size_t written = 0;
    while (written < contents.size()) {
        const ssize_t n = ::write(fd, contents.data() + written, contents.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        written += size_t(n);
    }
    return true;
}

bool fail(std::string* error, const char* step) {
    *error = std::string(step) + ": " + std::strerror(errno);
    return false;
}

}  // namespace

bool replaceFileAtomically(const std::string& path, const std::string& contents, std::string* error) {
    const std::string temporary = path + ".tmp";
    // O_EXCL with O_CREAT never follows a link and never opens what is there; one that is there
    // (a crash's leftover or something planted) is removed, as a name, and made again.
    const int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    int fd = ::open(temporary.c_str(), flags, 0600);
    if (fd < 0 && errno == EEXIST && ::unlink(temporary.c_str()) == 0) fd = ::open(temporary.c_str(), flags, 0600);
    if (fd < 0) return fail(error, "create");
    // Nothing is buffered in user space: write(2) then fsync(2) stands for fflush + fsync.
    if (!writeAll(fd, contents) || ::fsync(fd) != 0) {
        fail(error, "write");
        ::close(fd);
        ::unlink(temporary.c_str());
        return false;
    }
    if (::close(fd) != 0) {
        fail(error, "close");
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        fail(error, "rename");
        ::unlink(temporary.c_str());
        return false;
    }
    // The new name is only durable once the folder is flushed; the file itself already is, so a
    // failure here still leaves the old or the new file, never a broken one.
    const int folder = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

ReadResult readSmallFile(const std::string& path, size_t maxBytes, std::string* contents, std::string* problem) {
    RegularFile file = RegularFile::open(path, maxBytes);
    std::string data;
    if (file.isOpen() && file.readAll(&data)) {
        contents->swap(data);
        return ReadResult::Read;
    }
    *problem = file.problemText();
    switch (file.problem()) {
        case FileProblem::Missing: return ReadResult::Missing;
        case FileProblem::NotRegular:
        case FileProblem::TooLarge: return ReadResult::Damaged;
        default: return ReadResult::Unreadable;
    }
}

bool makeFolders(const std::string& folder) {
    struct stat info;
    if (folder.empty() || ::stat(folder.c_str(), &info) == 0) return !folder.empty() && S_ISDIR(info.st_mode);
    const std::string parent = folderOf(folder);
    if (parent != folder && parent != "." && parent != "/") makeFolders(parent);
    return ::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}

}  // namespace store_detail
}  // namespace kapur

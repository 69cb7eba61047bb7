/*
 * Runs the program through the shell with its three standard streams tied to files in the run's
 * folder, then reads two of them back along with the exit code. Each path and argument passes
 * through one quoting helper before it joins a command line. The stream files have fixed names, so
 * two runs in one folder must follow each other, never overlap.
 */
#include "menulis_process.h"

#include <stdlib.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// Inside single quotes the shell takes all but the quote itself literally, so a quote closes the
// string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string quoted(const std::string& word) {
    std::string out = "'";
    for (char c : word) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

}  // namespace

ScratchFolder::ScratchFolder() {
    char pattern[] = "/tmp/menulis-run-XXXXXX";
    const char* made = mkdtemp(pattern);
    path_ = made ? made : "/tmp";
}

ScratchFolder::~ScratchFolder() {
    // /tmp is the fallback path when mkdtemp fails, and must not be deleted.
    if (path_ != "/tmp") std::system(("rm -rf " + quoted(path_)).c_str());
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened reads as an empty string, the same as an empty file.
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

void writeFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

ProgramRun runMenulis(const std::vector<std::string>& args, const std::string& stdinText,
                      const std::string& folder) {
    // The shell opens these after the cd, so `folder` has to be an absolute path.
    const std::string in = folder + "/.stdin", out = folder + "/.stdout", err = folder + "/.stderr";
    writeFile(in, stdinText);
    std::string command = "cd " + quoted(folder) + " && " + quoted(MENULIS_PROGRAM);
    for (const std::string& arg : args) command += " " + quoted(arg);
    command += " <" + quoted(in) + " >" + quoted(out) + " 2>" + quoted(err);
    const int status = std::system(command.c_str());
    ProgramRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = readFile(out);
    run.err = readFile(err);
    return run;
}

std::vector<std::string> traceEvents(const std::string& traceText) {
    std::vector<std::string> lines;
    std::istringstream in(traceText);
    std::string line;
    while (std::getline(in, line)) {
        // The word after the time decides: "0.017 log x" is dropped, "0.017 effect x" stays, and
        // so does a line with no space.
        const size_t space = line.find(' ');
        if (space != std::string::npos && line.compare(space + 1, 4, "log ") == 0) continue;
        lines.push_back(line);
    }
    return lines;
}

// `menulis` without --headless: the game in a desktop window, playing the host's part: the
// renderer start-up call with the window's size, the frame loop in real time, window and input
// events turned into the engine's, and host calls printed to standard output, one per line.
#pragma once
#include <cstdio>

#include "program_options.h"

namespace runner {

// Returns when the window is closed or the game ends itself: 0, or 1 when no window opened.
int runDesktop(const ProgramOptions& options, std::FILE* errors);

}  // namespace runner

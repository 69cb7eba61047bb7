// Host calls on desktop and in the runner, where no Java host takes them: each becomes the
// trace line "host METHOD [ARG]" and, when asked, a line "METHOD [ARG]" on standard output.
#pragma once
#include <cstdio>

#include "kapur/host.h"

namespace runner {

class HostCallTracer : public kapur::NamedCallHost {
public:
    // echo: also print each call to this stream (not owned); null prints nothing.
    explicit HostCallTracer(std::FILE* echo = nullptr) : echo_(echo) {}

protected:
    void call(const char* method, const char* argOrNull) override;

private:
    std::FILE* echo_;
};

}  // namespace runner

/*
 * host() returns the installed Host or, while none is set, a shared one whose call() does nothing.
 */
#include "kapur/host.h"

namespace kapur {
namespace {

class SilentHost : public NamedCallHost {
protected:
    void call(const char*, const char*) override {}
};

Host* g_host = nullptr;

}  // namespace

Host& host() {
    static SilentHost silent;
    return g_host ? *g_host : silent;
}

void setHost(Host* installed) { g_host = installed; }

}  // namespace kapur

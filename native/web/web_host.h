// The game's host calls in the browser: each becomes the trace line "host METHOD [ARG]" and a
// call of Module.menulisHost.call(METHOD, ARG) on the page (page.js: written to the console,
// links opened in a new tab only right after a touch or click).
#pragma once
#include "kapur/host.h"

namespace web {

class PageHost : public kapur::NamedCallHost {
protected:
    void call(const char* method, const char* argOrNull) override;
};

}  // namespace web

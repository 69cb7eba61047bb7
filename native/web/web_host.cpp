/*
 * Reports each host call as a trace line first, then passes it to the page's JavaScript, where an
 * exception is caught and logged.
 */
#include "web_host.h"

#include <emscripten.h>

#include <string>

#include "kapur/trace.h"

namespace web {
namespace {

EM_JS(void, callPageHost, (const char* method, const char* argOrNull), {
    const host = Module.menulisHost;
    if (!host || typeof host.call !== 'function') return;
    try {
        // Null is passed on as null, since UTF8ToString would turn it into an empty string.
        host.call(UTF8ToString(method), argOrNull ? UTF8ToString(argOrNull) : null);
    } catch (e) {
        console.error('Menulis host: ' + e);
    }
});

}  // namespace

void PageHost::call(const char* method, const char* argOrNull) {
    kapur::trace("host", argOrNull ? std::string(method) + " " + argOrNull : std::string(method));
    callPageHost(method, argOrNull);
}

}  // namespace web

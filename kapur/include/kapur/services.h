// The process-wide services an entry point installs, and the one place that installs them
// and takes them down again in a fixed order.
#pragma once

namespace kapur {

class FontRasterizer;
class Host;
class Preferences;
class Renderer;
class SoundEngine;
class TraceSink;

// Not owned; a null member leaves that slot with its default: no trace, the silent host,
// the silent sound engine, an in-memory store, no text, no drawing.
struct Services {
    TraceSink* trace = nullptr;
    Host* host = nullptr;
    SoundEngine* sound = nullptr;
    Preferences* preferences = nullptr;
    FontRasterizer* fonts = nullptr;
    Renderer* renderer = nullptr;
};

// Installs the services for its lifetime. Its destructor first drops every scene (while all
// they may call is still there), then the cached textures (while the renderer that uploaded
// them can free them; its GL context must be current), then empties every slot in the
// reverse order of installing. Make one per run, after the backends it names and before the
// game starts; the backends must outlive it.
class ServiceScope {
public:
    explicit ServiceScope(const Services& services);
    ~ServiceScope();
    ServiceScope(const ServiceScope&) = delete;
    ServiceScope& operator=(const ServiceScope&) = delete;

    // A renderer made later (once a GL context exists) or replaced (a lost context); null
    // stops drawing.
    void setRenderer(Renderer* renderer);
};

}  // namespace kapur

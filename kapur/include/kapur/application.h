// The game's application delegate: the engine calls it at launch and when the app goes to
// the background or comes back. One per process.
#pragma once

namespace kapur {

class Application {
public:
    Application();
    virtual ~Application();
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    // The live delegate (null before one is made).
    static Application* get();
    // Calls applicationDidFinishLaunching once; the host drives frames afterwards.
    // Returns 0, or 1 when launching failed.
    int run();
};

}  // namespace kapur

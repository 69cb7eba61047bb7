/*
 * Remembers the most recently constructed Application for get() until that object is destroyed;
 * run() returns 0 when launching succeeds, else 1.
 */
#include "kapur/application.h"

namespace kapur {

namespace {
Application* g_application = nullptr;
}

Application::Application() { g_application = this; }

Application::~Application() {
    if (g_application == this) g_application = nullptr;
}

Application* Application::get() { return g_application; }

int Application::run() { return applicationDidFinishLaunching() ? 0 : 1; }

}  // namespace kapur

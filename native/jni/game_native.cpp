// The library's JNI entry points: JNI_OnLoad and the static natives of the host's
// com.tamarek.engine.GameNative. The host calls them all on its rendering thread.
#include <EGL/egl.h>
#include <jni.h>

#include <chrono>
#include <exception>
#include <vector>

#include "java_host.h"
#include "jni_support.h"
#include "kapur/application.h"
#include "kapur/back_buffer_age.h"
#include "kapur/director.h"
#include "kapur/file_preferences.h"
#include "kapur/gl_renderer.h"
#include "kapur/log.h"
#include "kapur/mixer_sound_engine.h"
#include "kapur/services.h"
#include "kapur/ttf_font.h"
#include "renderer_startup.h"

namespace {

const int kAndroidBackKey = 4;  // KeyEvent.KEYCODE_BACK

using Clock = std::chrono::steady_clock;

// Installed from JNI_OnLoad on, so that host calls made before the first start-up call reach
// the Java wrapper too.
jni_support::JavaHost g_javaHost;

// The platform services of a real installation, made on the first start-up call and kept
// for the rest of the process.
struct Platform {
    kapur::MixerSoundEngine sound;
    kapur::FilePreferences preferences{kapur::FilePreferences::defaultDataFolder()};
    kapur::TtfFontRasterizer fonts;
    kapur::ServiceScope services{{nullptr, &g_javaHost, &sound, &preferences, &fonts, nullptr}};
};

struct FrameClock {
    Clock::time_point last;
    bool restart = true;  // the next frame counts no time (first frame, after a pause)
};

Platform* g_platform = nullptr;
kapur::GlRenderer* g_renderer = nullptr;  // made once a frame runs with a GL context current
kapur::SwapChainAge* g_swapChain = nullptr;  // with g_renderer, over the window's buffers
FrameClock g_clock;

// Touch ids and positions of one multi-touch event; reused so a move costs no allocation.
std::vector<int> g_ids;
std::vector<float> g_xs, g_ys;

// Draws only when the host has a GL context current (an Android GLSurfaceView does; a plain
// JVM does not, and then frames update without drawing).
void useCurrentGlContext() {
    if (g_renderer || eglGetCurrentContext() == EGL_NO_CONTEXT) return;
    g_renderer = new kapur::GlRenderer;
    g_swapChain = new kapur::SwapChainAge(*g_renderer);
    g_platform->services.setRenderer(g_renderer);
}

double secondsSinceLastFrame() {
    const Clock::time_point now = Clock::now();
    const double seconds =
        g_clock.restart ? 0.0 : std::chrono::duration<double>(now - g_clock.last).count();
    g_clock.last = now;
    g_clock.restart = false;
    return seconds;
}

// No C++ exception may cross into the JVM (that ends the process): one that escapes the
// game's work (memory running out) is logged and that call is dropped.
template <class Work>
void withoutExceptions(const char* call, Work work) {
    try {
        work();
    } catch (const std::exception& e) {
        kapur::log("%s: %s; the call is dropped", call, e.what());
    } catch (...) {
        kapur::log("%s: an exception; the call is dropped", call);
    }
}

// Between the start-up call and the end of the game; outside it the natives do nothing.
bool gameRuns() { return g_platform && kapur::Application::get() && !kapur::Director::get().hasEnded(); }

// Copies a touch event's arrays; false when they are missing or of different lengths.
bool readTouches(JNIEnv* env, jintArray ids, jfloatArray xs, jfloatArray ys) {
    if (!ids || !xs || !ys) return false;
    const jsize count = env->GetArrayLength(ids);
    if (env->GetArrayLength(xs) != count || env->GetArrayLength(ys) != count) return false;
    g_ids.resize(size_t(count));
    g_xs.resize(size_t(count));
    g_ys.resize(size_t(count));
    env->GetIntArrayRegion(ids, 0, count, reinterpret_cast<jint*>(g_ids.data()));
    env->GetFloatArrayRegion(xs, 0, count, g_xs.data());
    env->GetFloatArrayRegion(ys, 0, count, g_ys.data());
    return !env->ExceptionCheck();
}

}  // namespace

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    jni_support::setJavaVM(vm);
    kapur::setHost(&g_javaHost);
    return JNI_VERSION_1_4;
}

JNIEXPORT void JNICALL Java_com_tamarek_engine_GameNative_nativeInit(JNIEnv*, jclass, jint width,
                                                                     jint height) {
    withoutExceptions("nativeInit", [width, height] {
        // After the game has ended (the host was told) a start-up call starts it anew, from
        // the splash: the old services go (scenes, textures, the ended sound engine), fresh
        // ones come.
        if (g_platform && kapur::Director::get().hasEnded()) {
            delete g_platform;
            g_platform = nullptr;
        }
        if (!g_platform) {
            g_platform = new Platform;
            if (g_renderer) g_platform->services.setRenderer(g_renderer);
        }
        g_clock.restart = true;
        entry::surfaceCreated(width, height);
    });
}

JNIEXPORT void JNICALL Java_com_tamarek_engine_GameNative_nativeRender(JNIEnv*, jclass) {
    if (!gameRuns()) return;
    withoutExceptions("nativeRender", [] {
        useCurrentGlContext();
        // The window's swap chain may keep its buffers: then only what changed is redrawn.
        if (g_swapChain) g_swapChain->beforeFrame();
        kapur::Director::get().mainLoop(secondsSinceLastFrame());
        if (g_swapChain) g_swapChain->afterFrame();
    });
}

JNIEXPORT void JNICALL Java_com_tamarek_engine_GameNative_nativeOnPause(JNIEnv*, jclass) {
    if (!gameRuns()) return;
    withoutExceptions("nativeOnPause", [] { kapur::Application::get()->applicationDidEnterBackground(); });
}

JNIEXPORT void JNICALL Java_com_tamarek_engine_GameNative_nativeOnResume(JNIEnv*, jclass) {
    // The time spent in the background is not game time.
    g_clock.restart = true;
    if (!gameRuns()) return;
    withoutExceptions("nativeOnResume", [] { kapur::Application::get()->applicationWillEnterForeground(); });
}

JNIEXPORT void JNICALL Java_com_tamarek_engine_GameNative_nativeTouchesBegin(JNIEnv*, jclass,
                                                                             jint id, jfloat x,
                                                                             jfloat y) {
    if (!gameRuns()) return;
    kapur::Director::get().handleTouchesBegan(id, x, y);
}

JNIEXPORT void JNICALL Java_com_tamarek_engine_GameNative_nativeTouchesMove(JNIEnv* env, jclass,
                                                                            jintArray ids,
                                                                            jfloatArray xs,
                                                                            jfloatArray ys) {
    if (!gameRuns() || !readTouches(env, ids, xs, ys)) return;
    kapur::Director::get().handleTouchesMoved(int(g_ids.size()), g_ids.data(), g_xs.data(),
                                             g_ys.data());
}

JNIEXPORT void JNICALL Java_com_tamarek_engine_GameNative_nativeTouchesEnd(JNIEnv*, jclass,
                                                                           jint id, jfloat x,
                                                                           jfloat y) {
    if (!gameRuns()) return;
    kapur::Director::get().handleTouchesEnded(id, x, y);
}

JNIEXPORT void JNICALL Java_com_tamarek_engine_GameNative_nativeTouchesCancel(JNIEnv* env, jclass,
                                                                              jintArray ids,
                                                                              jfloatArray xs,
                                                                              jfloatArray ys) {
    if (!gameRuns() || !readTouches(env, ids, xs, ys)) return;
    kapur::Director::get().handleTouchesCancelled(int(g_ids.size()), g_ids.data(), g_xs.data(),
                                               g_ys.data());
}

JNIEXPORT jboolean JNICALL Java_com_tamarek_engine_GameNative_nativeKeyDown(JNIEnv*, jclass,
                                                                            jint keyCode) {
    // Before the start-up call and after the end there is no game to take Back: the host's
    // own handling (finishing the activity) applies.
    if (keyCode != kAndroidBackKey || !gameRuns()) return JNI_FALSE;
    kapur::Director::get().handleBackKey();
    return JNI_TRUE;
}

}  // extern "C"

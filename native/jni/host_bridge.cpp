/*
 * Forwards the game's host calls to static Java methods, or to a listener while no VM is set. Each
 * C-linkage function hands its own name to callHost, which looks the method up afresh every time,
 * so no class reference or method ID is kept between calls. Once a VM is set the listener hears
 * nothing, even when the lookup fails.
 */
#include "host_bridge.h"

#include "jni_support.h"

namespace {

const char* const kWrapperClass = "com/tamarek/wrapper/CreativeWrapper";
const char* const kNoArgument = "()V";
const char* const kTextArgument = "(Ljava/lang/String;)V";

HostCallListener* g_listener = nullptr;

// text is null exactly for the methods without an argument; it picks the signature.
void callHost(const char* method, const char* text) {
    const char* signature = text ? kTextArgument : kNoArgument;
    if (!jni_support::javaVM()) {
        if (g_listener) g_listener->hostCall(method, text);
        return;
    }
    jni_support::StaticMethod found;
    if (!jni_support::findStaticMethod(found, kWrapperClass, method, signature)) return;
    JNIEnv* env = found.env;
    if (text) {
        // If the string cannot be made the call is skipped, but the class reference below is still
        // released.
        jstring argument = jni_support::newJavaString(env, text);
        if (argument) {
            env->CallStaticVoidMethod(found.classRef, found.method, argument);
            env->DeleteLocalRef(argument);
        }
    } else {
        env->CallStaticVoidMethod(found.classRef, found.method);
    }
    // A throwing host method must not leave an exception pending on the render thread.
    if (env->ExceptionCheck()) env->ExceptionClear();
    env->DeleteLocalRef(found.classRef);
}

}  // namespace

void setHostCallListener(HostCallListener* listener) { g_listener = listener; }

extern "C" {

// A null must become empty text here, because callHost would take it for a method without an
// argument and look up the wrong signature.
void logEvent(const char* name) { callHost("logEvent", name ? name : ""); }
void hideBanner() { callHost("hideBanner", nullptr); }
void showBanner() { callHost("showBanner", nullptr); }
void showInterstitial() { callHost("showInterstitial", nullptr); }
void showCloseAds() { callHost("showCloseAds", nullptr); }
void showRate() { callHost("showRate", nullptr); }
void showMail() { callHost("showMail", nullptr); }
void showMore() { callHost("showMore", nullptr); }
void showFacebook() { callHost("showFacebook", nullptr); }
void showUrl(const char* url) { callHost("showUrl", url ? url : ""); }
void openOtherApps(const char* packageId) {
    callHost("openOtherApps", packageId ? packageId : "");
}

}  // extern "C"

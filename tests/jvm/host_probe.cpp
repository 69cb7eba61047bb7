// Test-only natives of com.tamarek.hosttest.HostProbe. Linked against libmenulis.so, so every
// call reaches the very library the JVM loaded (its Java VM, its director, its host).
#include <jni.h>

#include <cstring>
#include <string>

#include "kapur/director.h"
#include "kapur/host.h"
#include "kapur/layer.h"
#include "kapur/scene.h"

// Lets Java tests drive the native library by hand: run its load hook again, call a host method by
// name once or many times, and ask which layer is running. The two calling natives share
// callHostTimes, which looks the name up in two tables of member pointers, one for methods that
// take text and one for methods that take nothing.
extern "C" jint JNI_OnLoad(JavaVM* vm, void* reserved);  // libmenulis.so's

namespace {

// Pairs the name Java sends with the member function to call. Methods with and without an argument
// have different pointer types, hence two structs and two tables.
struct TextMethod {
    const char* name;
    void (kapur::Host::*call)(const std::string&);
};
struct PlainMethod {
    const char* name;
    void (kapur::Host::*call)();
};

const TextMethod kTextMethods[] = {{"logEvent", &kapur::Host::logEvent},
                                   {"showUrl", &kapur::Host::showUrl},
                                   {"openOtherApps", &kapur::Host::openOtherApps}};
const PlainMethod kPlainMethods[] = {
    {"hideBanner", &kapur::Host::hideBanner},     {"showBanner", &kapur::Host::showBanner},
    {"showInterstitial", &kapur::Host::showInterstitial},
    {"showCloseAds", &kapur::Host::showCloseAds}, {"showRate", &kapur::Host::showRate},
    {"showMail", &kapur::Host::showMail},         {"showMore", &kapur::Host::showMore},
    {"showFacebook", &kapur::Host::showFacebook}};

}  // namespace

extern "C" {

// Runs the load hook a second time, with the virtual machine found through env, and returns the
// version it reports.
JNIEXPORT jint JNICALL Java_com_tamarek_hosttest_HostProbe_onLoadVersion(JNIEnv* env, jclass) {
    JavaVM* vm = nullptr;
    env->GetJavaVM(&vm);
    return JNI_OnLoad(vm, nullptr);
}

// Calls the host method `times` times within this one native call, as a frame of the game may:
// local references the bridge forgets to delete pile up here, and -Xcheck:jni reports them.
void callHostTimes(JNIEnv* env, jstring method, jbyteArray utf8, jint times) {
    // Held until ReleaseStringUTFChars at the end, so the loop between must not return early.
    const char* name = env->GetStringUTFChars(method, nullptr);
    std::string text;
    // The text comes as bytes because JNI's own string calls give modified UTF-8, which differs
    // for characters such as emoji. A null array leaves the text empty.
    if (utf8) {
        text.resize(size_t(env->GetArrayLength(utf8)));
        env->GetByteArrayRegion(utf8, 0, jsize(text.size()), reinterpret_cast<jbyte*>(&text[0]));
    }
    for (jint i = 0; i < times; ++i) {
        // Both tables are searched on each round. A name found in neither calls nothing and
        // reports nothing, so a misspelt name in a test shows up only as a missing effect.
        for (const TextMethod& m : kTextMethods) {
            if (std::strcmp(m.name, name) == 0) (kapur::host().*m.call)(text);
        }
        for (const PlainMethod& m : kPlainMethods) {
            if (std::strcmp(m.name, name) == 0) (kapur::host().*m.call)();
        }
    }
    env->ReleaseStringUTFChars(method, name);
}

JNIEXPORT void JNICALL Java_com_tamarek_hosttest_HostProbe_callHost(JNIEnv* env, jclass,
                                                                    jstring method,
                                                                    jbyteArray utf8) {
    callHostTimes(env, method, utf8, 1);
}

JNIEXPORT void JNICALL Java_com_tamarek_hosttest_HostProbe_callHostRepeatedly(JNIEnv* env, jclass,
                                                                              jstring method,
                                                                              jbyteArray utf8,
                                                                              jint times) {
    callHostTimes(env, method, utf8, times);
}

JNIEXPORT jstring JNICALL Java_com_tamarek_hosttest_HostProbe_runningLayerClass(JNIEnv* env, jclass) {
    std::string name;
    kapur::Scene* scene = kapur::Director::get().getRunningScene();
    // With no scene, or a scene without children, the name stays empty and Java gets an empty
    // string.
    if (scene && !scene->getChildren().empty()) {
        const kapur::Node& layer = *scene->getChildren()[0];
        // typeid of a reference to a polymorphic object gives its real class, so this names the
        // derived layer and not Node.
        name = kapur::demangledClassName(typeid(layer));
    }
    return env->NewStringUTF(name.c_str());
}

}  // extern "C"

#include "java_host.h"

#include "jni_support.h"

namespace jni_support {
namespace {

const char* const kWrapperClass = "com/tamarek/wrapper/CreativeWrapper";
const char* const kNoArgument = "()V";
const char* const kTextArgument = "(Ljava/lang/String;)V";

}  // namespace

// A text argument is exactly what picks the signature.
void JavaHost::call(const char* method, const char* text) {
    if (!javaVM()) return;
    const char* signature = text ? kTextArgument : kNoArgument;
    StaticMethod found;
    if (!findStaticMethod(found, kWrapperClass, method, signature)) return;
    JNIEnv* env = found.env;
    if (text) {
        jstring argument = newJavaString(env, text);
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

}  // namespace jni_support

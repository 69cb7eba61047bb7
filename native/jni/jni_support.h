// The little JNI support the library needs: it keeps the Java VM handed over by JNI_OnLoad,
// gives the calling thread's environment (attaching the thread when needed), finds static
// methods, and makes Java strings from UTF-8. Knows nothing of the game or the engine.
#pragma once
#include <jni.h>

#include <string>

namespace jni_support {

// Keeps the VM for all later calls (not owned; nullptr forgets it).
void setJavaVM(JavaVM* vm);
JavaVM* javaVM();

// The calling thread's environment; attaches a thread the VM does not know yet.
// Null when there is no VM or the thread cannot be attached.
JNIEnv* currentEnv();

// A static method that was found. classRef is a local reference the caller deletes.
struct StaticMethod {
    JNIEnv* env = nullptr;
    jclass classRef = nullptr;
    jmethodID method = nullptr;
};

// Looks up className ("com/example/Thing"), methodName and its JNI signature. On failure clears
// the pending Java exception, deletes what it created and returns false.
bool findStaticMethod(StaticMethod& out, const char* className, const char* methodName,
                      const char* signature);

// JNI's NewStringUTF wants "modified UTF-8": U+0000 as C0 80 and characters above U+FFFF as
// two 3-byte surrogates. Converts standard UTF-8; every byte that does not start a well-formed
// sequence becomes U+FFFD, so the result is always valid for NewStringUTF.
std::string toModifiedUtf8(const char* utf8, size_t length);

// A new local Java string holding the UTF-8 text (null text gives ""). Null if the VM is out
// of memory (the exception is cleared).
jstring newJavaString(JNIEnv* env, const char* utf8);

}  // namespace jni_support

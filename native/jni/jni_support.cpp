/*
 * Holds the process's one VM pointer and builds on it: currentEnv turns it into an environment for
 * the calling thread, and findStaticMethod uses that to resolve a class and method. Text goes a
 * separate way, decoded one code point at a time from standard UTF-8 and re-encoded in the
 * modified form before a Java string is made. Failed lookups and failed strings leave no Java
 * exception pending, since most JNI calls are not allowed while one is.
 */
#include "jni_support.h"

#include <cstring>

namespace jni_support {
namespace {

JavaVM* g_vm = nullptr;

void clearPendingException(JNIEnv* env) {
    if (env->ExceptionCheck()) env->ExceptionClear();
}

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Decodes one well-formed UTF-8 sequence at text[0..available). Returns its length in bytes,
// or 0 when the bytes there are not a well-formed sequence (overlong forms, surrogates and
// values above U+10FFFF included).
size_t decodeOne(const unsigned char* text, size_t available, char32_t& codePoint) {
    const unsigned char lead = text[0];
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
    // C0 and C1 are left out because they could only begin overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // After E0 a smaller second byte would be an overlong form; after ED a larger one would
        // encode a surrogate.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // The same for four bytes: F0 needs 90 or more to reach U+10000, F4 at most 8F to stay
        // within U+10FFFF.
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // The length is tested first, so a sequence cut off at the end is never read past.
    if (available < length || text[1] < low || text[1] > high) return 0;
    for (size_t i = 2; i < length; ++i) {
        if (!isContinuation(text[i])) return 0;
    }
    // The shift drops the lead's length bits. For E2 82 AC the mask is 0F, leaving 2; adding six
    // bits at a time gives 82, then 20AC.
    char32_t value = lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) value = (value << 6) | (text[i] & 0x3F);
    codePoint = value;
    return length;
}

void appendThreeBytes(std::string& out, char32_t unit) {
    out += char(0xE0 | (unit >> 12));
    out += char(0x80 | ((unit >> 6) & 0x3F));
    out += char(0x80 | (unit & 0x3F));
}

void appendModified(std::string& out, char32_t codePoint) {
    if (codePoint == 0) {
        out += char(0xC0);
        out += char(0x80);
    } else if (codePoint < 0x80) {
        out += char(codePoint);
    } else if (codePoint < 0x800) {
        out += char(0xC0 | (codePoint >> 6));
        out += char(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        appendThreeBytes(out, codePoint);
    } else {
        // U+1F600 has offset F600, which splits into D83D and DE00, each written as three bytes.
        const char32_t offset = codePoint - 0x10000;
        appendThreeBytes(out, 0xD800 + (offset >> 10));
        appendThreeBytes(out, 0xDC00 + (offset & 0x3FF));
    }
}

}  // namespace

void setJavaVM(JavaVM* vm) { g_vm = vm; }

JavaVM* javaVM() { return g_vm; }

JNIEnv* currentEnv() {
    if (!g_vm) return nullptr;
    void* env = nullptr;
    const jint status = g_vm->GetEnv(&env, JNI_VERSION_1_4);
    if (status == JNI_OK) return static_cast<JNIEnv*>(env);
    if (status != JNI_EDETACHED) return nullptr;
    // Nothing here detaches the thread again; later calls on it succeed through GetEnv.
    JNIEnv* attached = nullptr;
    if (g_vm->AttachCurrentThread(reinterpret_cast<void**>(&attached), nullptr) != JNI_OK) {
        return nullptr;
    }
    return attached;
}

bool findStaticMethod(StaticMethod& out, const char* className, const char* methodName,
                      const char* signature) {
    out = StaticMethod{};
    JNIEnv* env = currentEnv();
    if (!env) return false;
    jclass classRef = env->FindClass(className);
    if (!classRef) {
        clearPendingException(env);
        return false;
    }
    jmethodID method = env->GetStaticMethodID(classRef, methodName, signature);
    if (!method) {
        clearPendingException(env);
        env->DeleteLocalRef(classRef);
        return false;
    }
    out.env = env;
    out.classRef = classRef;
    out.method = method;
    return true;
}

std::string toModifiedUtf8(const char* utf8, size_t length) {
    std::string out;
    // Half as much again fits four-byte characters, which grow to six; malformed bytes grow from
    // one to three and may make the string reallocate.
    out.reserve(length + length / 2);
    const auto* text = reinterpret_cast<const unsigned char*>(utf8);
    size_t at = 0;
    while (at < length) {
        char32_t codePoint = 0;
        const size_t used = decodeOne(text + at, length - at, codePoint);
        if (used == 0) {
            appendModified(out, 0xFFFD);
            // Skips just one byte, so E2 41 gives U+FFFD and then A rather than losing the letter.
            ++at;
        } else {
            appendModified(out, codePoint);
            at += used;
        }
    }
    return out;
}

jstring newJavaString(JNIEnv* env, const char* utf8) {
    const char* text = utf8 ? utf8 : "";
    const std::string modified = toModifiedUtf8(text, std::strlen(text));
    jstring result = env->NewStringUTF(modified.c_str());
    if (!result) clearPendingException(env);
    return result;
}

}  // namespace jni_support

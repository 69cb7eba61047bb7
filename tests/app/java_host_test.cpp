/*
 * Checks the JNI helpers in a process that has no Java VM. One test runs a table of byte strings
 * through the modified UTF-8 conversion, which works without a VM. The other two make host calls
 * and look up a static method, and expect each to come to nothing: no crash, a null environment
 * and a failed lookup.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "java_host.h"
#include "jni_support.h"

namespace {

// Takes unsigned values because a braced list of char would reject 0xED as narrowing where char is
// signed. A 0 in the list is kept, since each byte is appended by itself and not as a C string.
std::string bytes(std::initializer_list<unsigned> values) {
    std::string out;
    for (unsigned v : values) out += char(v);
    return out;
}

TEST(ModifiedUtf8, KeepsWhatJniAcceptsAndRewritesTheRest) {
    const struct {
        std::string input;
        std::string expected;
        const char* what;
    } cases[] = {
        {"SceneMenu", "SceneMenu", "ASCII unchanged"},
        {"", "", "empty"},
        {"\xC3\xBC", "\xC3\xBC", "2-byte u-umlaut unchanged"},
        {"\xE2\x9C\x93", "\xE2\x9C\x93", "3-byte check mark unchanged"},
        // U+1F600 = surrogates D83D DE00, each as three bytes.
        {"\xF0\x9F\x98\x80", bytes({0xED, 0xA0, 0xBD, 0xED, 0xB8, 0x80}), "4-byte emoji"},
        {"\xF4\x8F\xBF\xBF", bytes({0xED, 0xAF, 0xBF, 0xED, 0xBF, 0xBF}), "U+10FFFF"},
        {std::string("a\0b", 3), bytes({'a', 0xC0, 0x80, 'b'}), "NUL as C0 80"},
        {"\xFF", "\xEF\xBF\xBD", "stray byte"},
        {"\x80z", "\xEF\xBF\xBDz", "lone continuation"},
        {"\xC3", "\xEF\xBF\xBD", "truncated 2-byte"},
        {"\xE2\x9C", "\xEF\xBF\xBD\xEF\xBF\xBD", "truncated 3-byte: each byte replaced"},
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD", "overlong slash"},
        {"\xE0\x80\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD", "overlong 3-byte"},
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD", "encoded surrogate"},
        {"\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD", "above U+10FFFF"},
    };
    for (const auto& c : cases) {
        // The size goes along with the pointer so that "a\0b" arrives as three bytes; read as a C
        // string it would end after the a.
        EXPECT_EQ(jni_support::toModifiedUtf8(c.input.data(), c.input.size()), c.expected) << c.what;
    }
}

TEST(JavaHost, WithoutAJavaVmEveryCallIsDropped) {
    // The rest of the test means something only without a VM, so it stops here if one has been
    // registered in this process.
    ASSERT_EQ(jni_support::javaVM(), nullptr);
    jni_support::JavaHost host;
    host.logEvent("SceneMenu");
    host.hideBanner();
    host.showUrl("https://example.invalid/stiker");
    host.openOtherApps("");
    EXPECT_EQ(jni_support::currentEnv(), nullptr);
}

TEST(JavaHost, WithoutAJavaVmThereIsNoEnvironment) {
    EXPECT_EQ(jni_support::currentEnv(), nullptr);
    jni_support::StaticMethod found;
    EXPECT_FALSE(jni_support::findStaticMethod(found, "com/tamarek/wrapper/CreativeWrapper",
                                               "hideBanner", "()V"));
    // A failed lookup leaves the class reference null, so there is nothing to release.
    EXPECT_EQ(found.classRef, nullptr);
}

}  // namespace

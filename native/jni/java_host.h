// The game's host calls on Android: each becomes a call of the static method of the same name
// of the Java class com/tamarek/wrapper/CreativeWrapper, looked up by class, name and
// signature ("()V", or "(Ljava/lang/String;)V" for the calls with a text). When the VM, the
// class or the method is missing nothing happens (a pending Java exception is cleared).
#pragma once
#include "kapur/host.h"

namespace jni_support {

class JavaHost : public kapur::NamedCallHost {
public:
    // CreativeWrapper.gameEnded(), when the wrapper has it.
    void gameEnded() override { call("gameEnded", nullptr); }

protected:
    void call(const char* method, const char* argOrNull) override;
};

}  // namespace jni_support

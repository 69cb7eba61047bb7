// Named broadcasts inside the engine and the game ("event_come_to_foreground").
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "kapur/ref.h"

namespace kapur {

class NotificationCenter {
public:
    static NotificationCenter& get();
    // owner identifies the observer for removal (usually `this`); not retained.
    void addObserver(void* owner, const std::string& name, std::function<void(Ref*)> fn);
    void removeObserver(void* owner, const std::string& name);
    void removeAllObservers(void* owner);
    // Calls every observer of the name, in order of registration. Observers added during
    // the post wait for the next one; removed ones are not called.
    void postNotification(const std::string& name, Ref* object = nullptr);
    size_t observerCount() const { return observers_.size(); }

private:
    struct Observer {
        void* owner;
        std::string name;
        std::function<void(Ref*)> fn;
        unsigned id;
    };
    std::vector<Observer> observers_;
    unsigned nextId_ = 1;
};

}  // namespace kapur

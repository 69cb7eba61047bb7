/*
 * Keeps one list of callbacks for the process, tagged with an owner and a name, and runs the
 * matching ones in the order they were added when that name is posted. Posting works from ids
 * instead of iterators, so callbacks may add or remove observers while it runs.
 */
#include "kapur/notification_center.h"

#include <algorithm>

namespace kapur {

NotificationCenter& NotificationCenter::get() {
    static NotificationCenter centre;
    return centre;
}

void NotificationCenter::addObserver(void* owner, const std::string& name, std::function<void(Ref*)> fn) {
    observers_.push_back({owner, name, std::move(fn), nextId_++});
}

void NotificationCenter::removeObserver(void* owner, const std::string& name) {
    observers_.erase(std::remove_if(observers_.begin(), observers_.end(),
                                    [&](const Observer& o) { return o.owner == owner && o.name == name; }),
                     observers_.end());
}

void NotificationCenter::removeAllObservers(void* owner) {
    observers_.erase(std::remove_if(observers_.begin(), observers_.end(), [&](const Observer& o) { return o.owner == owner; }),
                     observers_.end());
}

void NotificationCenter::postNotification(const std::string& name, Ref* object) {
    // Ids are collected first, so an observer added by a callback waits for the next post.
    std::vector<unsigned> ids;
    for (const Observer& o : observers_)
        if (o.name == name) ids.push_back(o.id);
    for (unsigned id : ids) {
        auto it = std::find_if(observers_.begin(), observers_.end(), [id](const Observer& o) { return o.id == id; });
        if (it == observers_.end()) continue;  // removed by an earlier observer
        // The copy keeps the callable alive if it removes its own entry or an addition reallocates
        // the vector.
        std::function<void(Ref*)> fn = it->fn;
        fn(object);
    }
}

}  // namespace kapur

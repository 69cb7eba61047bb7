#include "kapur/ref.h"

#include <vector>

namespace kapur {

namespace {
std::vector<Ref*>& pool() {
    static std::vector<Ref*> objects;
    return objects;
}
}  // namespace

Ref::~Ref() = default;

void Ref::retain() { ++refCount_; }

void Ref::release() {
    if (--refCount_ == 0) delete this;
}

Ref* Ref::autorelease() {
    pool().push_back(this);
    return this;
}

void drainAutoreleasePool() {
    // Destructors may autorelease more; those go in the same drain.
    std::vector<Ref*> draining;
    while (!pool().empty()) {
        draining.swap(pool());
        for (Ref* object : draining) object->release();
        draining.clear();
    }
}

}  // namespace kapur

// Intrusive reference counting, as the node tree and actions use it.
// create() functions return an object with one reference held by the autorelease pool; the
// pool drops it at the end of the frame, so an object nobody retained by then is freed.
// Adding a node to a parent or running an action retains it; removing releases it.
#pragma once

namespace kapur {

class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    // Frees the object when the count reaches zero.
    void release();
    // Hands one reference to the current autorelease pool. Returns this.
    Ref* autorelease();
    int referenceCount() const { return refCount_; }

private:
    int refCount_ = 1;
};

// Drops every reference handed over with autorelease() since the last drain.
// The director drains once per frame; tests may drain by hand.
void drainAutoreleasePool();

}  // namespace kapur

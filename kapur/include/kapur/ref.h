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

// Holds one reference to a Ref-counted object for as long as it lives: retained when it takes
// the object, released when it lets go (reset, another object, or its own end). Null allowed.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    explicit RefPtr(T* object) : object_(object) {
        if (object_) object_->retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
    RefPtr& operator=(const RefPtr& other) {
        reset(other.object_);
        return *this;
    }
    ~RefPtr() { reset(); }

    // Takes `object` (retained first, so passing the held object again is safe).
    void reset(T* object = nullptr) {
        if (object) object->retain();
        T* old = object_;
        object_ = object;
        if (old) old->release();
    }
    T* get() const { return object_; }
    T* operator->() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }

private:
    T* object_ = nullptr;
};

// Drops every reference handed over with autorelease() since the last drain.
// The director drains once per frame; tests may drain by hand.
void drainAutoreleasePool();

}  // namespace kapur

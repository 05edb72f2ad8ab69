// Reference counting with a release pool that the Director drains after each frame.
#pragma once

#include <cstddef>
#include <new>
#include <utility>
#include <vector>

namespace engine
{

class Ref
{
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref() = default;

    void retain() { ++refCount_; }
    void release();
    // Hands one reference to the release pool: the object is released when the pool drains.
    Ref* autorelease();
    int getReferenceCount() const { return refCount_; }

private:
    int refCount_ = 1;
};

class ReleasePool
{
public:
    static ReleasePool& instance();
    void add(Ref* object) { objects_.push_back(object); }
    // Releases every object handed over since the last drain (and any handed over while draining).
    void drain();
    size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
};

// Constructs T, runs its init with the given arguments and hands the object to the release pool;
// null when init fails. This is the body of every static `create`.
template <class T, class... Args>
T* createRef(Args&&... args)
{
    T* object = new (std::nothrow) T();
    if (object && object->init(std::forward<Args>(args)...))
    {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

// A strong reference: retains what it holds.
template <class T>
class RefPtr
{
public:
    RefPtr() = default;
    RefPtr(T* p) : p_(p) // NOLINT: implicit by design, like a raw pointer
    {
        if (p_)
            p_->retain();
    }
    RefPtr(const RefPtr& o) : RefPtr(o.p_) {}
    RefPtr(RefPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    ~RefPtr()
    {
        if (p_)
            p_->release();
    }
    RefPtr& operator=(RefPtr o) noexcept
    {
        std::swap(p_, o.p_);
        return *this;
    }
    // Takes over the one reference a new object starts with (`new`, not `create`): no retain.
    static RefPtr adopt(T* p)
    {
        RefPtr held;
        held.p_ = p;
        return held;
    }
    // Hands the held reference to the release pool and lets go: the object lives until the pool drains, as
    // one from `create` does, unless someone retains it first.
    T* autorelease()
    {
        T* p = std::exchange(p_, nullptr);
        if (p)
            p->autorelease();
        return p;
    }

    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    void reset() { *this = RefPtr(); }

private:
    T* p_ = nullptr;
};

} // namespace engine

// Reference counting and the release pool.
#include "engine/Ref.h"

#include <cassert>

namespace engine
{

void Ref::release()
{
    assert(refCount_ > 0);
    if (--refCount_ == 0)
        delete this;
}

Ref* Ref::autorelease()
{
    ReleasePool::instance().add(this);
    return this;
}

ReleasePool& ReleasePool::instance()
{
    static ReleasePool pool;
    return pool;
}

void ReleasePool::drain()
{
    // Releasing may destroy objects whose destructors hand further objects over: keep going until empty.
    while (!objects_.empty())
    {
        std::vector<Ref*> batch;
        batch.swap(objects_);
        for (Ref* object : batch)
            object->release();
    }
}

} // namespace engine

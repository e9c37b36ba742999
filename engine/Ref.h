#pragma once
#include <cstddef>
#include <vector>

namespace engine {

// Intrusive reference count. Objects start with a count of one; release to zero deletes them.
// The constructor and destructor touch no engine singleton, so static Ref objects are fine.
class Ref {
public:
    virtual ~Ref();

    void retain();
    void release();
    // Hands the caller's reference to the current autorelease pool, which releases it after the frame.
    Ref* autorelease();
    unsigned getReferenceCount() const { return m_referenceCount; }

protected:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

private:
    unsigned m_referenceCount = 1;
};

// Holds autoreleased objects until drain(). One pool exists for the whole program.
class AutoreleasePool {
public:
    static AutoreleasePool* getInstance();

    void addObject(Ref* object);
    // Releases every object added so far (objects added while draining wait for the next drain).
    void drain();
    bool contains(const Ref* object) const;
    size_t size() const { return m_objects.size(); }

private:
    std::vector<Ref*> m_objects;
};

// Safe releases for raw members.
template <typename T>
void safeRelease(T*& p) {
    if (p) {
        p->release();
        p = nullptr;
    }
}

template <typename T>
void safeRetain(T* p) {
    if (p) p->retain();
}

// Replaces a retained pointer with another one, retaining the new value first.
template <typename T>
void assignRetained(T*& slot, T* value) {
    if (value) value->retain();
    if (slot) slot->release();
    slot = value;
}

}  // namespace engine

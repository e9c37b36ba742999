#pragma once
#include <cstddef>
#include <functional>

namespace stagesolve {

// The search tries a move on a copy of the whole running program (fork), so that the game, its
// physics world and the engine's singletons go on from exactly where they are without re-playing the
// stage from its start. Copies run one at a time and report through memory shared by every copy.

// Runs `work` in a copy of this process and waits for the copy to end. True when the copy could be
// made and `work` returned in it; whatever else the copy did to its memory is gone afterwards.
bool inCopy(const std::function<void()>& work);

// Zeroed memory that this process and all the copies it makes later share; unmapped by the owner's
// destructor. get() is null when the system had none to give.
class SharedMemory {
public:
    explicit SharedMemory(size_t bytes);
    ~SharedMemory();
    SharedMemory(const SharedMemory&) = delete;
    SharedMemory& operator=(const SharedMemory&) = delete;
    void* get() const { return m_memory; }

private:
    void* m_memory = nullptr;
    size_t m_bytes = 0;
};

}  // namespace stagesolve

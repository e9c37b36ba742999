#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "kit/StageSolveCopy.h"

namespace stagesolve {

bool inCopy(const std::function<void()>& work) {
    // Nothing buffered may be written twice, once by each process.
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) return false;
    if (pid == 0) {
        work();
        // No destructors and no exit handlers: the copy's objects belong to the original.
        ::_exit(0);
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

SharedMemory::SharedMemory(size_t bytes) {
    void* memory = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) return;
    m_memory = memory;
    m_bytes = bytes;
}

SharedMemory::~SharedMemory() {
    if (m_memory) ::munmap(m_memory, m_bytes);
}

}  // namespace stagesolve

#pragma once
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "ccx/CCxAtomicFile.h"
#include "engine/Diagnostics.h"

namespace faulttest {

// Installs a write hook that records every step of every write and gives the planned fault at
// chosen steps (counted from 1 across all writes since install); removed again on destruction.
class WriteSteps {
public:
    explicit WriteSteps(std::map<size_t, ccx::FileWriteFault> plan = {}) : m_plan(std::move(plan)) {
        ccx::setFileWriteHook([this](ccx::FileWriteStep step) {
            m_steps.push_back(step);
            const auto it = m_plan.find(m_steps.size());
            return it == m_plan.end() ? ccx::FileWriteFault::None : it->second;
        });
    }
    ~WriteSteps() { ccx::setFileWriteHook(nullptr); }
    WriteSteps(const WriteSteps&) = delete;
    WriteSteps& operator=(const WriteSteps&) = delete;

    const std::vector<ccx::FileWriteStep>& steps() const { return m_steps; }

private:
    std::map<size_t, ccx::FileWriteFault> m_plan;
    std::vector<ccx::FileWriteStep> m_steps;
};

// Records the engine's diagnostics while alive.
class Diagnostics {
public:
    Diagnostics() {
        engine::setDiagnosticHandler([this](const std::string& m) { m_messages.push_back(m); });
    }
    ~Diagnostics() { engine::setDiagnosticHandler(nullptr); }
    Diagnostics(const Diagnostics&) = delete;
    Diagnostics& operator=(const Diagnostics&) = delete;

    std::vector<std::string>& messages() { return m_messages; }
    // All messages, one a line, for failure output.
    std::string text() const {
        std::string all;
        for (const std::string& m : m_messages) all += m + "\n";
        return all;
    }

private:
    std::vector<std::string> m_messages;
};

// While alive, this thread cannot override file permissions even when it runs as root (as the game's
// user cannot), so a folder without write permission really refuses new files. The power comes
// back on destruction.
class NoPermissionOverride {
public:
    NoPermissionOverride() : m_saved(capabilities()) {
        CapSet reduced = m_saved;
        reduced.data[0].effective &= ~(1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH);
        setCapabilities(reduced);
    }
    ~NoPermissionOverride() { setCapabilities(m_saved); }
    NoPermissionOverride(const NoPermissionOverride&) = delete;
    NoPermissionOverride& operator=(const NoPermissionOverride&) = delete;

private:
    struct CapSet {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[2]{};
    };
    static CapSet capabilities() {
        CapSet set;
        if (::syscall(SYS_capget, &set.header, set.data) != 0) std::perror("capget");
        return set;
    }
    static void setCapabilities(CapSet set) {
        set.header = {_LINUX_CAPABILITY_VERSION_3, 0};
        if (::syscall(SYS_capset, &set.header, set.data) != 0) std::perror("capset");
    }

    CapSet m_saved;
};

}  // namespace faulttest

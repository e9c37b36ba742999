#pragma once
#include <string>

#include "engine/gl/EglOffscreen.h"

// One offscreen GL context for the whole audit, as large as its largest window: every host (one per
// language and window size) draws into its lower-left corner through a GL backend of its own.
// Create it before the hosts and keep it until the last has gone: a host's end deletes its backend,
// which needs the context.
class AuditGl {
public:
    bool create(int width, int height);
    // A GL backend in the director's renderer of the host now running; false with the reason in
    // getError().
    bool installBackend();
    const std::string& getError() const { return m_error; }

private:
    engine::gl::EglOffscreen m_context;
    std::string m_error;
};

#pragma once
#include <EGL/egl.h>

#include <string>

namespace engine::gl {

// A GLES2 context without a window: Mesa's surfaceless platform (no display server needed; llvmpipe
// when there is no GPU) with a pbuffer of the frame size as its default framebuffer. Made current
// on the calling thread by create() and recreate(). The display stays initialised for the life of the
// process: terminating it would unload Mesa's driver on every host and hide its allocations from the
// leak checker.
class EglOffscreen {
public:
    EglOffscreen() = default;
    ~EglOffscreen();
    EglOffscreen(const EglOffscreen&) = delete;
    EglOffscreen& operator=(const EglOffscreen&) = delete;

    // False with the reason in getError() when no context can be made.
    bool create(int width, int height);
    // Destroys the context and its pbuffer and makes new ones of the same size on the same display:
    // every GL object of the old context is gone, as after a lost context on a phone.
    bool recreate();
    // Destroys the context and its pbuffer.
    void destroy();

    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    const std::string& getError() const { return m_error; }

private:
    bool fail(const std::string& what);
    bool createContextAndSurface();
    void destroyContextAndSurface();

    EGLDisplay m_display = EGL_NO_DISPLAY;
    EGLConfig m_config = nullptr;
    EGLContext m_context = EGL_NO_CONTEXT;
    EGLSurface m_surface = EGL_NO_SURFACE;
    int m_width = 0;
    int m_height = 0;
    std::string m_error;
};

}  // namespace engine::gl

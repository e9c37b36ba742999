/*
 * Opens a GLES2 context on Mesa's surfaceless platform with a pbuffer to draw into. create() finds
 * the display and the configuration, then hands over to createContextAndSurface(), which
 * recreate() runs again on the same display. A failing step there goes through fail(), which
 * records the reason and tears down what was made so far. The handles double as state:
 * EGL_NO_DISPLAY means that nothing is open, so teardown can be repeated.
 */
#include "engine/gl/EglOffscreen.h"

#include <EGL/eglext.h>

#include <cstdio>
#include <cstring>

namespace engine::gl {

namespace {

// Matches whole names in a space-separated list. A plain substring search would find EGL_KHR_image
// inside EGL_KHR_image_base, so a hit counts only between spaces or the ends of the list. A null
// list holds no names.
bool hasExtension(const char* list, const char* name) {
    if (!list) return false;
    const size_t length = std::strlen(name);
    for (const char* at = std::strstr(list, name); at; at = std::strstr(at + 1, name)) {
        const bool starts = at == list || at[-1] == ' ';
        const bool ends = at[length] == ' ' || at[length] == '\0';
        if (starts && ends) return true;
    }
    return false;
}

// eglGetError() also resets the error, so ask once and before any other EGL call.
std::string eglErrorText() {
    char text[32];
    std::snprintf(text, sizeof text, "EGL error 0x%04x", static_cast<unsigned>(eglGetError()));
    return text;
}

}  // namespace

EglOffscreen::~EglOffscreen() {
    destroy();
}

// Callers build the text, EGL error included, before this runs, so destroy() cannot overwrite the
// code.
bool EglOffscreen::fail(const std::string& what) {
    m_error = what;
    destroy();
    return false;
}

bool EglOffscreen::create(int width, int height) {
    destroy();
    if (width <= 0 || height <= 0) return fail("the offscreen frame needs a positive size");
    m_width = width;
    m_height = height;
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (!hasExtension(clientExtensions, "EGL_MESA_platform_surfaceless"))
        return fail("EGL has no surfaceless platform (install Mesa's EGL: libegl-mesa0)");
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay) return fail("EGL cannot open platform displays");
    m_display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (m_display == EGL_NO_DISPLAY) return fail("no surfaceless EGL display: " + eglErrorText());
    if (!eglInitialize(m_display, nullptr, nullptr)) {
        // Forget the display first, so that destroy() inside fail() makes no EGL calls on a
        // display that was not initialised.
        m_display = EGL_NO_DISPLAY;
        return fail("the surfaceless EGL display cannot be initialised (Mesa's drivers: libgl1-mesa-dri): " +
                    eglErrorText());
    }
    if (!eglBindAPI(EGL_OPENGL_ES_API)) return fail("EGL has no OpenGL ES: " + eglErrorText());
    const EGLint attributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
                                 EGL_RED_SIZE,     8,               EGL_GREEN_SIZE,      8,
                                 EGL_BLUE_SIZE,    8,               EGL_ALPHA_SIZE,      8,
                                 EGL_NONE};
    EGLint count = 0;
    if (!eglChooseConfig(m_display, attributes, &m_config, 1, &count) || count < 1)
        return fail("no EGL configuration for an RGBA8 GLES2 pbuffer");
    return createContextAndSurface();
}

bool EglOffscreen::createContextAndSurface() {
    const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    m_context = eglCreateContext(m_display, m_config, EGL_NO_CONTEXT, contextAttributes);
    if (m_context == EGL_NO_CONTEXT) return fail("no GLES2 context: " + eglErrorText());
    const EGLint surfaceAttributes[] = {EGL_WIDTH, m_width, EGL_HEIGHT, m_height, EGL_NONE};
    m_surface = eglCreatePbufferSurface(m_display, m_config, surfaceAttributes);
    if (m_surface == EGL_NO_SURFACE) return fail("no pbuffer surface: " + eglErrorText());
    if (!eglMakeCurrent(m_display, m_surface, m_surface, m_context))
        return fail("the GLES2 context cannot be made current: " + eglErrorText());
    return true;
}

void EglOffscreen::destroyContextAndSurface() {
    if (m_display == EGL_NO_DISPLAY) return;
    // A context or surface that is still current is only marked for deletion, so release both
    // first.
    eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (m_surface != EGL_NO_SURFACE) eglDestroySurface(m_display, m_surface);
    if (m_context != EGL_NO_CONTEXT) eglDestroyContext(m_display, m_context);
    m_surface = EGL_NO_SURFACE;
    m_context = EGL_NO_CONTEXT;
}

// Keeps the display, configuration and size from create(). If rebuilding fails, fail() drops the
// display too, and later calls return false until create() succeeds.
bool EglOffscreen::recreate() {
    if (m_display == EGL_NO_DISPLAY) return false;
    destroyContextAndSurface();
    return createContextAndSurface();
}

void EglOffscreen::destroy() {
    destroyContextAndSurface();
    m_display = EGL_NO_DISPLAY;
    m_config = nullptr;
}

}  // namespace engine::gl

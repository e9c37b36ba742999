/*
 * Owns the SDL window and its GLES2 context. open sets the hints and attributes, creates the
 * window and leaves the context to makeContext, which recreateContext uses again on the same
 * window. The other methods expect a window that opened successfully.
 */
#include "desktop/SdlWindow.h"

namespace desktop {

SdlWindow::~SdlWindow() {
    if (m_context) SDL_GL_DeleteContext(m_context);
    if (m_window) SDL_DestroyWindow(m_window);
    // Shuts down all SDL subsystems, audio included, so an SdlAudio has to be destroyed before the
    // window.
    SDL_Quit();
}

bool SdlWindow::open(const std::string& title, int width, int height, std::string& error) {
    // GLES2 through EGL, also on X11 where SDL would otherwise pick GLX.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no video: ") + SDL_GetError();
        return false;
    }
    // Attributes are read when the window and context are created, so they must be set before
    // both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!m_window) {
        error = std::string("no window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    // If this fails the window stays, and the destructor releases it.
    return makeContext(error);
}

bool SdlWindow::makeContext(std::string& error) {
    m_context = SDL_GL_CreateContext(m_window);
    if (!m_context) {
        error = std::string("no GLES2 context: ") + SDL_GetError();
        return false;
    }
    if (SDL_GL_MakeCurrent(m_window, m_context) != 0) {
        error = std::string("the GLES2 context cannot be made current: ") + SDL_GetError();
        return false;
    }
    // Asks for swaps in step with the display. The result is ignored, so a driver that refuses
    // still gives a usable window.
    SDL_GL_SetSwapInterval(1);
    return true;
}

bool SdlWindow::recreateContext(std::string& error) {
    // The context is released from the thread before it is deleted, and the pointer is cleared so
    // that a failed rebuild does not lead to a second delete.
    SDL_GL_MakeCurrent(m_window, nullptr);
    if (m_context) SDL_GL_DeleteContext(m_context);
    m_context = nullptr;
    return makeContext(error);
}

void SdlWindow::swap() {
    SDL_GL_SwapWindow(m_window);
}

void SdlWindow::toggleFullscreen() {
    m_fullscreen = !m_fullscreen;
    // The desktop variant keeps the current display mode and resizes the window to fill the
    // screen; 0 goes back to windowed.
    SDL_SetWindowFullscreen(m_window, m_fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void SdlWindow::getDrawableSize(int& width, int& height) const {
    SDL_GL_GetDrawableSize(m_window, &width, &height);
}

void SdlWindow::getWindowSize(int& width, int& height) const {
    SDL_GetWindowSize(m_window, &width, &height);
}

}  // namespace desktop

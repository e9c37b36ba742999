#pragma once
#include <SDL2/SDL.h>

#include <string>

namespace desktop {

// A resizable window with a GLES2 context (through EGL on X11), made current on open.
class SdlWindow {
public:
    SdlWindow() = default;
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // False with the reason in `error`.
    bool open(const std::string& title, int width, int height, std::string& error);
    // Deletes the GL context and makes a new one current: every GL object is gone.
    bool recreateContext(std::string& error);
    void swap();
    void toggleFullscreen();

    SDL_Window* get() const { return m_window; }
    // The size in framebuffer pixels, and in the units of mouse events.
    void getDrawableSize(int& width, int& height) const;
    void getWindowSize(int& width, int& height) const;

private:
    bool makeContext(std::string& error);

    SDL_Window* m_window = nullptr;
    SDL_GLContext m_context = nullptr;
    bool m_fullscreen = false;
};

}  // namespace desktop

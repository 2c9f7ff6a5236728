#include "backends/sdl/WindowSdl.h"

#include <SDL.h>
#include <malloc.h>

#include <stdexcept>

#include "engine/core/Log.h"

namespace vg {

namespace {
// The GL driver allocates and frees large temporary buffers every frame. With glibc's defaults those
// are mapped and unmapped, or the heap top is trimmed, each time, and the pages are faulted back in
// on the next frame; a high trim threshold and the largest mmap threshold keep them in the heap.
void KeepLargeBuffersInTheHeap() {
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
}

std::runtime_error SdlFailure(const std::string& what) {
    return std::runtime_error(what + ": " + SDL_GetError());
}
}  // namespace

WindowSdl::WindowSdl(const WindowOptions& options) : _hidden(options.hidden) {
    KeepLargeBuffersInTheHeap();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw SdlFailure("cannot start SDL video");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options.width, options.height, flags);
    if (!_window) {
        auto error = SdlFailure("cannot open a window");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw error;
    }
    _context = SDL_GL_CreateContext(_window);
    if (!_context) {
        auto error = SdlFailure("cannot create an OpenGL 3.3 core context");
        SDL_DestroyWindow(_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw error;
    }
    SetVsync(options.vsync);
    _input.SetWindowSize(options.width, options.height);
    SDL_AddEventWatch(&WindowSdl::Watch, this);
}

WindowSdl::~WindowSdl() {
    SDL_DelEventWatch(&WindowSdl::Watch, this);
    SDL_GL_DeleteContext(_context);
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // The last one out shuts SDL down, which also lets go of its desktop bus connection.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0)
        SDL_Quit();
}

int WindowSdl::Watch(void* self, SDL_Event* event) {
    auto* window = static_cast<WindowSdl*>(self);
    switch (event->type) {
        case SDL_QUIT:
            window->_closeRequested = true;
            break;
        case SDL_WINDOWEVENT:
            if (event->window.windowID != SDL_GetWindowID(window->_window))
                break;
            if (event->window.event == SDL_WINDOWEVENT_CLOSE)
                window->_closeRequested = true;
            else if (event->window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                window->_focused = false;
            else if (event->window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                window->_focused = true;
            break;
        default:
            break;
    }
    return 0;
}

void WindowSdl::PollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        _input.Handle(event);
    int width = DrawableWidth(), height = DrawableHeight();
    if (width > 0 && height > 0)
        _input.SetWindowSize(width, height);
}

bool WindowSdl::HasTouchScreen() const {
    return SDL_GetNumTouchDevices() > 0;
}

int WindowSdl::DrawableWidth() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(_window, &w, &h);
    return w;
}

int WindowSdl::DrawableHeight() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(_window, &w, &h);
    return h;
}

void WindowSdl::SetVsync(bool on) {
    // Adaptive vsync first where the driver has it, then plain; without either the loop just runs free.
    if (on && SDL_GL_SetSwapInterval(-1) != 0 && SDL_GL_SetSwapInterval(1) != 0)
        Log::Info("Vsync not available: {0}", SDL_GetError());
    if (!on)
        SDL_GL_SetSwapInterval(0);
    _vsync = on;
}

void WindowSdl::Present() {
    SDL_GL_SwapWindow(_window);
}

}  // namespace vg

#include "engine/platform/window.hpp"

#include <SDL.h>
#include <fmt/format.h>

#include "engine/core/clock.hpp"
#include "engine/core/global.hpp"
#include "engine/platform/input.hpp"
#include "engine/platform/screen.hpp"
#include "engine/scene/application.hpp"

#ifdef __SANITIZE_ADDRESS__
// SDL never shuts D-Bus down, since another library in the process might be using it.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

// The runtime would note where each loaded library's thread-local block lies, guessing its bounds from the two words
// before it whenever it starts 16 bytes into a page. With this C library those words belong to the allocator, so now
// and then (it depends on how many blocks came before) the leak check at exit scans an address that isn't mapped and
// dies. The blocks are heap blocks that the thread's own table points to, so the check reaches them all the same.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

// Keeps the graphics driver loaded. Once it was unloaded, what its own statics still hold would count as leaked.
extern "C" int dlclose(void*) {
    return 0;
}
#endif

namespace engine {
namespace {

constexpr Vec2i SmallestSize{180, 320};
/// Nothing can touch a window that isn't shown, so while it is hidden its events are read this seldom: soon enough to
/// see it shown again or closed, and the frames of a minimised game cost next to nothing.
constexpr double HiddenPollSeconds = 0.1;
/// Of a small display's height; the rest is left for the title bar.
constexpr float LargestShareOfDisplay = 0.92f;

Vec2i FitToDisplay(Vec2i size) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return size;
    return Vec2(size) * std::min(1.0f, LargestShareOfDisplay * static_cast<float>(usable.h) / size.y);
}

std::optional<Key> KeyOf(SDL_Keycode code) {
    if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) return Key::Escape;
    if (code == SDLK_MENU || code == SDLK_APPLICATION) return Key::Menu;
    return std::nullopt;
}

void FeedKey(Key key, bool down) {
    down ? Input().PressKey(key) : Input().ReleaseKey(key);
}

}  // namespace

/// The window and its context as the system library has them.
struct Window::Native {
    explicit Native(bool offscreen) : offscreen(offscreen) {
        if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (!started) throw DisplayError(DisplayError::Missing::Display, SDL_GetError());
    }

    ~Native() {
        polling.Disconnect();
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    void Create(const std::string& title, Vec2i size, bool embedded) {
        if ((!embedded && TryCreate(title, size, SDL_GL_CONTEXT_PROFILE_CORE, 4, 5)) ||
            TryCreate(title, size, SDL_GL_CONTEXT_PROFILE_ES, 3, 1)) {
            return;
        }
        throw DisplayError(DisplayError::Missing::Graphics,
                           fmt::format("neither OpenGL 4.5 nor OpenGL ES 3.1 is available ({})", SDL_GetError()));
    }

    bool TryCreate(const std::string& title, Vec2i size, int profile, int major, int minor) {
        if (window) SDL_DestroyWindow(window);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, profile);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, major);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, minor);
        for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
            SDL_GL_SetAttribute(channel, 8);
        }
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        const Uint32 kind = offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                  SDL_WINDOW_OPENGL | kind);
        context = window ? SDL_GL_CreateContext(window) : nullptr;
        return context != nullptr;
    }

    void ReadSize() const {
        Vec2i size;
        SDL_GL_GetDrawableSize(window, &size.x, &size.y);
        Screen().SetSize(size);
    }

    /// From a share of the window, measured from its top left corner.
    static Vec2 ToScreen(Vec2 share) { return Vec2(share.x, 1 - share.y) * Vec2(Screen().Size()); }

    Vec2 MouseToScreen(int x, int y) const {
        Vec2i size;
        SDL_GetWindowSize(window, &size.x, &size.y);
        return ToScreen((Vec2(x, y) + 0.5f) / Vec2(size));
    }

    bool IsShown() const { return (SDL_GetWindowFlags(window) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0; }

    void Poll() {
        const double now = Time::RealTime();
        if (!IsShown() && now < lastPoll + HiddenPollSeconds) return;
        lastPoll = now;
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    }

    void Handle(const SDL_Event& event) const {
        switch (event.type) {
            case SDL_QUIT: return App().Quit();
            case SDL_WINDOWEVENT: return Handle(event.window);
            case SDL_MOUSEMOTION: return Input().Move(MouseToScreen(event.motion.x, event.motion.y));
            case SDL_MOUSEWHEEL: return Input().Scroll(event.wheel.preciseY);
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: return Handle(event.button);
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: return Handle(event.tfinger);
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                if (const auto key = KeyOf(event.key.keysym.sym)) FeedKey(*key, event.type == SDL_KEYDOWN);
        }
    }

    void Handle(const SDL_WindowEvent& event) const {
        switch (event.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED: return ReadSize();
            case SDL_WINDOWEVENT_MINIMIZED: return App().SetPaused(true);
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_RESTORED: return App().SetPaused(false);
            case SDL_WINDOWEVENT_FOCUS_GAINED: return App().SetFocused(true);
            case SDL_WINDOWEVENT_FOCUS_LOST: Input().Interrupt(); App().SetFocused(false);
        }
    }

    void Handle(const SDL_MouseButtonEvent& event) const {
        const bool down = event.state == SDL_PRESSED;
        const Vec2 position = MouseToScreen(event.x, event.y);
        if (event.button == SDL_BUTTON_LEFT) down ? Input().Press(position) : Input().Release(position);
        if (event.button == SDL_BUTTON_RIGHT) FeedKey(Key::SecondaryButton, down);
    }

    static void Handle(const SDL_TouchFingerEvent& event) {
        // A touchpad's fingers already move the mouse, which is pointer 0.
        if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
        const int id = 1 + static_cast<int>(event.fingerId & 0xFFFFFF);
        const Vec2 position = ToScreen({event.x, event.y});
        if (event.type == SDL_FINGERDOWN) Input().Press(position, id);
        if (event.type == SDL_FINGERMOTION) Input().Move(position, id);
        if (event.type == SDL_FINGERUP) Input().Release(position, id);
    }

    bool offscreen;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    Connection polling;
    double lastPoll = 0;
};

Window::Window() = default;
Window::~Window() = default;

void Window::Open(const WindowOptions& options) {
    if (native) throw std::logic_error("the window is open already");
    // Asked first, because the libraries that SDL would try print complaints of their own.
    if (std::ranges::none_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}, SDL_getenv)) {
        throw DisplayError(DisplayError::Missing::Display, "there is no display");
    }
    auto opening = std::make_unique<Native>(false);
    // Where the display doesn't answer, SDL falls back on a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        throw DisplayError(DisplayError::Missing::Display, "there is no display");
    }
    opening->Create(options.title, options.size.value_or(FitToDisplay(Screen().Size())), options.embedded);
    SDL_SetWindowMinimumSize(opening->window, SmallestSize.x, SmallestSize.y);
    SDL_StopTextInput();
    opening->ReadSize();
    native = std::move(opening);
    native->polling = Input().polling.Add([this] { native->Poll(); });
}

void Window::OpenOffscreen(bool embedded) {
    if (native) throw std::logic_error("the window is open already");
    auto opening = std::make_unique<Native>(true);
    opening->Create("", SmallestSize, embedded);
    native = std::move(opening);
}

bool Window::IsShown() const {
    return native && native->IsShown();
}

void Window::Present() {
    if (native) SDL_GL_SwapWindow(native->window);
}

Window& MainWindow() {
    return Global<Window>();
}

}  // namespace engine

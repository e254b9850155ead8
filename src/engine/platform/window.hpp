#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/math.hpp"

namespace engine {

/// There is no display, or no graphics driver that will do. The text says which, in one line.
class DisplayError : public std::runtime_error {
public:
    enum class Missing { Display, Graphics };

    DisplayError(Missing missing, const std::string& reason) : runtime_error(reason), missing(missing) {}

    Missing missing;
};

/// How a window is opened.
struct WindowOptions {
    std::string title;
    /// Without one it is the screen's present size, or less on a small display.
    std::optional<Vec2i> size;
    /// Asks for OpenGL ES, as on a phone, even where the desktop's core profile can be had.
    bool embedded = false;
};

/// The one window and its OpenGL context. While it is open it feeds `Input`, `Screen` and the application's focus,
/// pause and quit; SIGINT and SIGTERM count as its close button. It closes when the engine shuts down.
class Window {
public:
    Window();
    ~Window();

    /// Throws `DisplayError`.
    void Open(const WindowOptions& options);
    /// A context without a display, for pictures that are only read back. Throws `DisplayError`.
    void OpenOffscreen(bool embedded = false);

    bool HasContext() const { return native != nullptr; }
    /// False while it is minimised, and without a display.
    bool IsShown() const;
    /// Shows what has been drawn.
    void Present();

private:
    struct Native;

    std::unique_ptr<Native> native;
};

Window& MainWindow();

}  // namespace engine

#pragma once

#include <string>

#include <sys/types.h>

namespace support {

/// A display server without a screen, of its own, on a display number that was free. It ends with this. Programs
/// reach it through `Variable()` in their environment.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    /// ":N", the value of DISPLAY.
    const std::string& Name() const { return name; }
    /// "DISPLAY=:N", for a program's environment.
    std::string Variable() const { return "DISPLAY=" + name; }

private:
    pid_t server = -1;
    std::string name;
};

}  // namespace support

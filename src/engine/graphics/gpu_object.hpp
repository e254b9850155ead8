#pragma once

#include <memory>

namespace engine {

/// Owns one object of the graphics context, and is empty again once that context has gone. A copy starts empty.
class GpuObject {
public:
    using Delete = void (*)(unsigned name);

    GpuObject() = default;
    GpuObject(const GpuObject&) {}
    GpuObject& operator=(const GpuObject& other) {
        if (&other != this) Reset();
        return *this;
    }
    ~GpuObject() { Reset(); }

    void Adopt(unsigned newName, Delete newDelete, std::weak_ptr<void> newContext) {
        Reset();
        name = newName;
        deleteName = newDelete;
        context = std::move(newContext);
    }

    void Reset() {
        if (*this) deleteName(name);
        context.reset();
    }

    explicit operator bool() const { return !context.expired(); }
    unsigned Name() const { return name; }

private:
    unsigned name = 0;
    Delete deleteName = nullptr;
    std::weak_ptr<void> context;
};

}  // namespace engine

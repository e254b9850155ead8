/*
 * Gives the capability classes tagged logging and checked access to the architecture. The log
 * calls differ only in level and meet in Write, while the capability templates go through
 * RequireArchitecture, so using one before an architecture is set throws std::logic_error instead
 * of dereferencing null.
 */
#include "framework/core/capabilities.hpp"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/scene/scene_object.hpp"

namespace Velmora {

std::string IBelongToArchitecture::LogTag() const {
    // The dynamic type, so a derived class is named without an override.
    return engine::ShortTypeName(typeid(*this));
}

void IBelongToArchitecture::Log(std::string_view message, const engine::SceneObject* context) const {
    Write(engine::LogLevel::Info, message, context);
}

void IBelongToArchitecture::LogWarning(std::string_view message, const engine::SceneObject* context) const {
    Write(engine::LogLevel::Warning, message, context);
}

void IBelongToArchitecture::LogError(std::string_view message, const engine::SceneObject* context) const {
    Write(engine::LogLevel::Error, message, context);
}

void IBelongToArchitecture::Write(engine::LogLevel level, std::string_view message,
                                  const engine::SceneObject* context) const {
    engine::Log(level, fmt::format("[{}] {}", LogTag(), message), context ? context->Name() : "");
}

IArchitecture& IBelongToArchitecture::RequireArchitecture() const {
    IArchitecture* architecture = GetArchitecture();
    if (!architecture) throw std::logic_error(LogTag() + " has no architecture yet");
    return *architecture;
}

}  // namespace Velmora

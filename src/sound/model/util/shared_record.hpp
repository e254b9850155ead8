#pragma once

#include <concepts>
#include <memory>

#include "engine/scene/field_codecs.hpp"

namespace OVLibrarySound {

/// Marks a class that is stored in place, inside its asset, though it is held through a `shared_ptr`.
struct SharedRecord {};

}  // namespace OVLibrarySound

template <std::derived_from<OVLibrarySound::SharedRecord> T>
struct engine::FieldCodec<std::shared_ptr<T>> {
    static void Read(std::shared_ptr<T>& target, const engine::Value& value, const engine::ReadContext& context) {
        target = std::make_shared<T>();
        engine::ReadValue(*target, value, context);
    }
};

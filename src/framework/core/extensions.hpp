#pragma once

#include <concepts>
#include <string_view>

#include "engine/core/color.hpp"
#include "engine/scene/scenes.hpp"

namespace Velmora {

/// Copies the entries of one map into another; a key that is there already keeps its value unless `isOverride`.
template <class Map, class Other>
void AddRange(Map& dict, const Other& addInDict, bool isOverride = false) {
    for (const auto& [key, value] : addInDict) {
        if (isOverride) {
            dict.insert_or_assign(key, value);
        } else {
            dict.try_emplace(key, value);
        }
    }
}

template <class T>
T& GetOrAddComponent(engine::SceneObject& object) {
    return object.GetOrAddComponent<T>();
}

template <class T>
T& GetOrAddComponent(engine::Component& component) {
    return component.Owner().GetOrAddComponent<T>();
}

inline engine::SceneObject& KeepAcrossScenes(engine::SceneObject& object) {
    engine::Scenes().KeepAcrossScenes(object);
    return object;
}

template <std::derived_from<engine::Component> T>
T& KeepAcrossScenes(T& component) {
    KeepAcrossScenes(component.Owner());
    return component;
}

// The helpers above, under the names of the kinds of object they serve.
namespace CollectionExtension {
using Velmora::AddRange;
}  // namespace CollectionExtension

namespace SceneObjectExtension {
using Velmora::GetOrAddComponent;
}  // namespace SceneObjectExtension

namespace ObjectExtension {
using Velmora::KeepAcrossScenes;
}  // namespace ObjectExtension

namespace ColorExtension {

inline constexpr engine::Color White = engine::Colors::White;

/// Opaque black for a text that is no colour.
inline engine::Color HtmlStringToColor(std::string_view htmlString) {
    return engine::Color::Parse(htmlString).value_or(engine::Colors::Black);
}

}  // namespace ColorExtension
}  // namespace Velmora

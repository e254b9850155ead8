#pragma once

#include <memory>

#include "engine/scene/asset.hpp"
#include "engine/scene/scene_object.hpp"

namespace engine {

/// An authored object that is copied into scenes. It owns a dormant prototype, so an instance costs one clone.
class ObjectTemplate final : public Asset {
public:
    static constexpr std::string_view Extension = ".template";

    ObjectTemplate() = default;
    explicit ObjectTemplate(const Value& authored) { Read(authored); }

    /// Throws `ContentError`.
    void Read(const Value& authored);

    const SceneObject& Prototype() const { return holder->Child(0); }
    SceneObject& Instantiate(SceneObject* parent = nullptr) const {
        return SceneObject::Instantiate(Prototype(), parent);
    }

private:
    std::unique_ptr<SceneObject> holder;
};

/// An authored scene: a map whose `objects` are its top objects.
class SceneAsset final : public Asset {
public:
    static constexpr std::string_view Extension = ".scene";

    SceneAsset() = default;
    SceneAsset(std::string name, const Value& authored) {
        SetName(std::move(name));
        Read(authored);
    }

    void Read(const Value& authored) { objects = authored.At("objects"); }

    /// A holder with fresh, dormant objects. Throws `ContentError`.
    std::unique_ptr<SceneObject> Build() const;

private:
    Value objects;
};

}  // namespace engine

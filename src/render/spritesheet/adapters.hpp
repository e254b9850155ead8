/*
 * Lets a holder show sprites and textures without knowing which component draws them. The holder
 * calls through IAdapter; BaseAdapter finds the component on the holder's object, and each derived
 * class overrides just the setter its component can use, so the other one does nothing.
 */
#pragma once

#include <memory>
#include <string_view>

#include "engine/canvas/image.hpp"
#include "engine/canvas/raw_image.hpp"
#include "engine/graphics/mesh_renderer.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "render/spritesheet/dynamic_texture_holder.hpp"

namespace OVLibraryDynamicTexture {

/// Puts what a holder shows on the drawing component of its object. The holder owns it.
class IAdapter {
public:
    virtual ~IAdapter() = default;

    // Adapters that don't override this, such as the mesh one, answer zero.
    virtual engine::Vec2 TargetPos() { return engine::Vec2(0); }
    virtual void SetSprite(const std::shared_ptr<engine::Sprite>& /*sprite*/, bool /*isSetNativeSize*/) {}
    virtual void SetTexture(const std::shared_ptr<engine::Texture>& /*tex*/, bool /*isSetNativeSize*/) {}
};

template <class Target>
class BaseAdapter : public IAdapter {
public:
    BaseAdapter(DynamicTextureHolder& hoster, std::string_view nameId) : mainTextureId(nameId), dynamicScript(hoster) {}

    Target& DataTarget() {
        // Looked up at first use and kept, then again if the reference has become empty. The
        // object must have a Target component, since the result is dereferenced.
        if (!_dataTarget) _dataTarget = dynamicScript->Owner().template GetComponent<Target>();
        return *_dataTarget;
    }

protected:
    engine::ShaderId mainTextureId;
    engine::Ref<DynamicTextureHolder> dynamicScript;

private:
    engine::Ref<Target> _dataTarget;
};

class ImageAdapter : public BaseAdapter<engine::Image> {
public:
    using BaseAdapter::BaseAdapter;

    engine::Vec2 TargetPos() override;
    void SetSprite(const std::shared_ptr<engine::Sprite>& sprite, bool isSetNativeSize) override;
};

// The holder checks for this very type to choose the offset of the whole texture over that of a
// sprite.
class TextureViewAdapter : public BaseAdapter<engine::RawImage> {
public:
    using BaseAdapter::BaseAdapter;

    engine::Vec2 TargetPos() override;
    void SetTexture(const std::shared_ptr<engine::Texture>& tex, bool isSetNativeSize) override;
};

class MeshMaterialAdapter : public BaseAdapter<engine::MeshRenderer> {
public:
    using BaseAdapter::BaseAdapter;

    void SetTexture(const std::shared_ptr<engine::Texture>& tex, bool isSetNativeSize) override;
};

class WorldSpriteAdapter : public BaseAdapter<engine::SpriteRenderer> {
public:
    using BaseAdapter::BaseAdapter;

    // The depth is dropped: only x and y of the local position are answered.
    engine::Vec2 TargetPos() override { return DataTarget().GetTransform().LocalPosition(); }
    void SetSprite(const std::shared_ptr<engine::Sprite>& sprite, bool isSetNativeSize) override;
};

/// These two are never chosen by default, and change nothing.
using SkinnedMeshAdapter = BaseAdapter<engine::SkinnedMeshRenderer>;
using SetTextureAdapter = BaseAdapter<engine::Image>;

}  // namespace OVLibraryDynamicTexture

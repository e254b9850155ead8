#pragma once

#include <vector>

#include "engine/graphics/renderer.hpp"

namespace torvane {

/// Brings the light textures of an object that is placed at run time into the scene's list.
class LightMapping final : public engine::Component {
public:
    /// A renderer of the object, and which light texture it uses and where in it.
    struct RenderInfo {
        static void Describe(engine::Fields<RenderInfo>& fields);

        engine::Ref<engine::Renderer> render;
        /// Into this object's own textures.
        int lightMapIndex = 0;
        engine::Vec4 lightOffset{1, 1, 0, 0};
    };

    static void Describe(engine::Fields<LightMapping>& fields);

    /// `offsetIndex` is where this object's textures begin in the scene's list.
    void ApplyRenderInfo(int offsetIndex) const;

private:
    void OnStart() override;

    std::vector<RenderInfo> renderInfo;
    std::vector<std::shared_ptr<engine::Texture>> lightMaps;
};

}  // namespace torvane

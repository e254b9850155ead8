#include "engine/graphics/command_list.hpp"

#include "engine/core/global.hpp"

namespace engine {
namespace {

/// The mesh that a full-screen pass is drawn with, made once.
struct FullScreenQuad {
    FullScreenQuad() {
        const auto corner = [](float u, float v) { return Vertex{{u * 2 - 1, v * 2 - 1, 0}, {u, v}}; };
        mesh.Edit().AddQuad({corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
    }

    Mesh mesh;
};

}  // namespace

void CommandList::DrawFullScreen(const Material& material, int pass, const Texture* mainTexture) {
    const Mesh& quad = Global<FullScreenQuad>().mesh;
    const DrawItem item{.mesh = &quad, .range = quad.Whole(), .material = &material, .texture = mainTexture};
    for (int i = 0; i < std::ssize(material.GetShader()->Passes()); ++i) {
        if (pass == AllPasses || pass == i) device.Draw(item, i);
    }
}

void CommandList::Blit(const RenderTexture* source, const RenderTexture* destination) {
    if (!destination || destination->Description().samples <= 1) {
        device.CopyColor(source, destination);
        device.SetTarget({destination});
    } else if (const auto& copy = Material::Default("Hidden/Copy")) {
        // Samples can only be drawn, and only from a texture: the window's picture goes by way of a copy.
        std::optional<RenderTexture> window;
        if (!source) device.CopyColor(nullptr, source = &window.emplace(destination->Size(), 0));
        Blit(*source, destination, *copy, 0);
    }
}

void CommandList::Blit(const Texture& source, const RenderTexture* destination, const Material& material, int pass) {
    device.SetTarget({destination});
    DrawFullScreen(material, pass, &source);
}

}  // namespace engine

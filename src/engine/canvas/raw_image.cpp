#include "engine/canvas/raw_image.hpp"

namespace engine {
namespace {
const RegisterComponents<RawImage> registration;
}

void RawImage::Describe(Fields<RawImage>& fields) {
    fields.Inherit<Graphic>().Add("texture", &RawImage::texture);
}

void RawImage::Build(std::vector<UiQuad>& quads) {
    if (texture) quads.push_back(UiQuad::Of(GetRect().LocalRect(), {0, 0, 1, 1}, texture.get(), GetColor()));
}

}  // namespace engine

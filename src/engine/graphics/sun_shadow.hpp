#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/graphics/drawable.hpp"
#include "engine/graphics/render_texture.hpp"
#include "engine/scene/layer_mask.hpp"

namespace engine {

struct ShadowSettings {
    static void Describe(Fields<ShadowSettings>& fields) {
        fields.Add("layers", &ShadowSettings::layers).Add("area", &ShadowSettings::area);
        fields.Add("resolution", &ShadowSettings::resolution);
    }

    bool operator==(const ShadowSettings&) const = default;

    /// Of the objects that cast.
    LayerMask layers = LayerMask::Of(0);
    /// The x and z of the ground that can be in shadow. Without it, wherever something stands.
    std::optional<Rect> area;
    /// The map has this many texels squared.
    int resolution = 1024;
};

/// The soft shadows of everything that stands still, kept from frame to frame.
///
/// The casters are projected onto the ground along the sunlight, and the map holds the blurred mean and mean square of
/// the height of whatever the light meets first. One filtered sample then tells any surface how much sun it gets.
/// Making the map takes several frames' time, so it is made again only for a lasting change: a newcomer joins once it
/// has come to rest, what turns on the spot keeps the shadow it had, and what leaves its place casts none after that.
class SunShadow {
public:
    /// Until the next `Show`, nothing is in shadow.
    static void Hide();
    void Show(Vec3 sunDirection, const ShadowSettings& wanted, std::span<const DrawItem> items);

private:
    /// An object that casts a shadow, and where it was when the shadow map last drew it.
    struct Caster {
        Ref<const Drawable> source;
        /// Null when it wasn't submitted for this picture.
        const DrawItem* item = nullptr;
        const Mesh* mesh = nullptr;
        Mat4 matrix{1};
        double movedAt = 0;
        /// Where it is in the map.
        std::optional<Mat4> drawnAt;
        int timesDrawnAnew = 0;
        bool wandered = false;
    };

    /// These two say whether the map is out of date.
    bool Follow(std::span<const DrawItem> items, bool afresh);
    static bool Reconsider(Caster& caster);
    void DrawMap();
    /// From the world to the ground along the light: x, z and the height.
    Mat4 ToGround() const;
    std::optional<Bounds> ShadedRegion() const;

    std::vector<Caster> casters;
    Vec3 direction{0};
    ShadowSettings settings;
    std::optional<double> shownAt;
    std::shared_ptr<RenderTexture> map;
    Mat4 worldToMap{1};
    float texelSize = 0;
};

}  // namespace engine

#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/random.hpp"
#include "engine/graphics/renderer.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/motion/curve.hpp"

namespace engine {

/// What a particle without a sprite looks like. `Soft` is a disc that fades towards its edge.
enum class ParticleFigure { Disc, Soft, Square, Star, Ring };

/// Throws out small pictures that face the camera, and draws them all at once. It plays whenever it is enabled.
/// Lengths are in its object's units, and each pair of numbers is a range that every particle draws from.
class ParticleSystem final : public Renderer {
public:
    static void Describe(Fields<ParticleSystem>& fields);

    ParticleSystem();

    /// From the beginning; the particles that are alive stay.
    void Play();
    /// Those that are alive live out their time.
    void Stop() { emitting = false; }
    /// While it emits or has particles.
    bool IsPlaying() const { return emitting || !particles.empty(); }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    Bounds GetBounds() const override;
    void Submit(const Camera& camera, std::vector<DrawItem>& items) override;

private:
    /// One live particle.
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float size;
        float angle;
        float spin;
        float lifetime;
        float age = 0;
    };

    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateUpdate() override;
    std::string_view DefaultShader() const override { return sprite ? "Sprite" : "Particle"; }

    void Advance(float seconds);
    void Emit(int count);
    float Within(Vec2 range) { return random.Range(range.x, range.y); }
    Vec3 InWorld(const Particle& particle) const;
    float WorldUnit() const;

    /// So many at the start of each round, and so many a second during it.
    int burst = 0;
    float rate = 0;
    float delay = 0;
    float duration = 1;
    bool loop = false;
    /// Starts as if it had been running for a lifetime.
    bool prewarm = false;
    int mostParticles = 200;

    /// They start within this box, or within a level circle.
    Vec3 area{0};
    float radius = 0;
    /// Their angle from the object's up axis: [0, 180] is everywhere, and 90 is a level ring.
    Vec2 spread{0, 20};
    Vec2 speed{1};
    Vec2 lifetime{1};
    Vec2 size{0.3f};
    Vec2 angle{0};
    Vec2 spin{0};
    /// Along the world's axes.
    Vec3 acceleration{0};
    /// How quickly they lose speed, per second.
    float drag = 0;
    /// They stay behind when the object moves.
    bool worldSpace = false;

    /// Each takes one of them.
    std::vector<Color> colors{Colors::White};
    std::optional<Color> endColor;
    /// From 0 at birth to 1 at the end.
    Curve sizeOverLife = Curve::Constant(1);
    Curve alphaOverLife = Curve::EaseInOut(0.6f, 1, 1, 0);
    ParticleFigure figure = ParticleFigure::Disc;
    std::shared_ptr<Sprite> sprite;
    /// At 1 a figure adds its light and covers nothing.
    float glow = 0;
    /// They lie level, as a ripple does.
    bool flat = false;
    /// They point along their way, longer by this many seconds of it.
    float stretch = 0;

    RandomGenerator random;
    std::vector<Particle> particles;
    bool emitting = false;
    bool burstDue = false;
    /// Into the round; below 0 during the delay.
    float time = 0;
    float owed = 0;
    Mesh mesh;
};

}  // namespace engine

/*
 * Simulates short-lived particles on the CPU and turns them into one mesh of quads. `Advance`
 * moves and removes the living before it emits new ones, and is driven by the late update or, for
 * a prewarm, by enabling. Positions and velocities are kept in the world's space or the object's,
 * as `worldSpace` says, and the code that moves, measures or draws them has to heed that. Drawing
 * rebuilds the mesh from the particles and the camera's axes.
 */
#include "engine/motion/particle_system.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/global.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/scene/scene_object.hpp"

namespace engine {
namespace {

const RegisterComponents<ParticleSystem> registration;

constexpr float PrewarmStep = 0.1f;
constexpr float LongestPrewarm = 30;

/// Apart from the game's generator, so that effects never change the game.
struct ParticleSeeds : RandomGenerator {
    // A fixed seed: systems created in the same order get the same seeds in each run.
    ParticleSeeds() : RandomGenerator(1) {}
};

// A level direction of length 1: 0 degrees is +z and 90 is +x.
Vec3 Level(float degrees) {
    return {std::sin(glm::radians(degrees)), 0, std::cos(glm::radians(degrees))};
}

}  // namespace

void ParticleSystem::Describe(Fields<ParticleSystem>& fields) {
    using Self = ParticleSystem;
    fields.Inherit<Renderer>().Add("burst", &Self::burst).Add("rate", &Self::rate).Add("delay", &Self::delay);
    fields.Add("duration", &Self::duration).Add("loop", &Self::loop).Add("prewarm", &Self::prewarm);
    fields.Add("mostParticles", &Self::mostParticles).Add("area", &Self::area).Add("radius", &Self::radius);
    fields.Add("spread", &Self::spread).Add("speed", &Self::speed).Add("lifetime", &Self::lifetime);
    fields.Add("size", &Self::size).Add("angle", &Self::angle).Add("spin", &Self::spin);
    fields.Add("acceleration", &Self::acceleration).Add("drag", &Self::drag).Add("worldSpace", &Self::worldSpace);
    fields.Add("colors", &Self::colors).Add("endColor", &Self::endColor).Add("sizeOverLife", &Self::sizeOverLife);
    fields.Add("alphaOverLife", &Self::alphaOverLife).Add("figure", &Self::figure).Add("sprite", &Self::sprite);
    fields.Add("glow", &Self::glow).Add("flat", &Self::flat).Add("stretch", &Self::stretch);
}

ParticleSystem::ParticleSystem() : random(Global<ParticleSeeds>().Next()) {}

void ParticleSystem::Play() {
    emitting = burstDue = true;
    // Time runs up from below 0, and emission waits until it gets there.
    time = -delay;
    owed = 0;
}

void ParticleSystem::OnEnabled() {
    Renderer::OnEnabled();
    Play();
    if (!prewarm) return;
    // Runs after `Play`, since nothing is emitted before it. The longest lifetime is enough to
    // reach a steady state: 2 seconds take about 20 steps. A delay uses up part of this time.
    for (float left = std::min(lifetime.y, LongestPrewarm); left > 0; left -= PrewarmStep) Advance(PrewarmStep);
}

void ParticleSystem::OnDisabled() {
    Renderer::OnDisabled();
    Stop();
    particles.clear();
}

void ParticleSystem::OnLateUpdate() {
    if (IsPlaying()) Advance(Time::DeltaTime());
}

void ParticleSystem::Advance(float seconds) {
    // The acceleration follows the world's axes. Particles in the object's space need it turned
    // into that space, and get the object's scale when drawn; those in the world's space need the
    // scale here.
    const Vec3 pull = worldSpace ? acceleration * WorldUnit() : glm::inverse(GetTransform().Rotation()) * acceleration;
    // An exponential makes drag independent of the frame rate: with a drag of 1, two steps of 0.5
    // s keep the same 37% as one of 1 s.
    const float speedKept = std::exp(-drag * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * speedKept + pull * seconds;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    time += seconds;
    // Particles still alive from before have moved by now, even during a delay or after `Stop`.
    if (!emitting || time < 0) return;
    // Clears the flag as it reads it, so that a round has one burst.
    if (std::exchange(burstDue, false)) Emit(burst);
    owed += rate * seconds;
    Emit(ToInt(owed));
    // The fraction carries over. At a rate of 10 and frames of 0.016 s, `owed` grows by 0.16,
    // reaches 1.12 in the seventh frame and goes on from 0.12.
    owed -= std::floor(owed);
    if (time < duration) return;
    // A loop makes the next burst due, which the next `Advance` emits; otherwise emission ends
    // here.
    emitting = burstDue = loop;
    // Keeps the overshoot, so rounds don't drift: 1.03 of a duration of 1 goes on at 0.03. The
    // delay isn't repeated. A duration of 0 can't be divided by.
    time = duration > 0 ? std::fmod(time, duration) : 0;
}

void ParticleSystem::Emit(int count) {
    // Particles beyond the limit are dropped, not owed for later.
    for (count = std::min(count, mostParticles - ParticleCount()); count > 0; --count) {
        // Even over the sphere's surface, not crowded at its pole.
        const float rise = Within(glm::cos(glm::radians(spread)));
        const Vec3 outwards = Level(Within({0, 360}));
        const Vec3 inBox = Vec3{Within({-1, 1}), Within({-1, 1}), Within({-1, 1})} * area / 2.0f;
        // The square root spreads them evenly over the circle, with a quarter of them inside half
        // the radius. Position and velocity share `outwards`, so particles fly away from the
        // circle's middle. `rise` and the root beside it form a direction of length 1; `max`
        // catches rounding below 0.
        Particle particle{
            .position = inBox + outwards * radius * std::sqrt(Within({0, 1})),
            .velocity = (UpAxis * rise + outwards * std::sqrt(std::max(1 - rise * rise, 0.0f))) * Within(speed),
            .color = colors.empty() ? Colors::White : colors[random.Range(0, static_cast<int>(colors.size()))],
            .size = Within(size),
            .angle = Within(angle),
            .spin = Within(spin),
            .lifetime = Within(lifetime),
        };
        if (worldSpace) {
            particle.position = GetTransform().TransformPoint(particle.position);
            // The 0 leaves out the object's position, so a velocity is only turned and scaled.
            particle.velocity = GetTransform().LocalToWorld() * Vec4(particle.velocity, 0);
        }
        // Drawing divides by the lifetime, so it must be above 0.
        if (particle.lifetime > 0) particles.push_back(particle);
    }
}

Vec3 ParticleSystem::InWorld(const Particle& particle) const {
    return worldSpace ? particle.position : GetTransform().TransformPoint(particle.position);
}

float ParticleSystem::WorldUnit() const {
    // The first column's length is the scale along x, which stands for the scale as a whole.
    return glm::length(GetTransform().LocalToWorld()[0]);
}

Bounds ParticleSystem::GetBounds() const {
    // Starts at the object's position, so there are bounds even without particles.
    Bounds bounds{GetTransform().Position(), GetTransform().Position()};
    for (const Particle& particle : particles) bounds = bounds.United({InWorld(particle), InWorld(particle)});
    return bounds;
}

void ParticleSystem::Submit(const Camera& camera, std::vector<DrawItem>& items) {
    if (particles.empty() || !camera.cullingMask.Has(Owner().Layer())) return;
    const Vec3 right = flat ? RightAxis : camera.GetTransform().Right();
    const Vec3 up = flat ? ForwardAxis : camera.GetTransform().Up();
    const Rect uv = sprite ? sprite->UvRect() : Rect{0, 0, 1, 1};
    // Size means height: a sprite of 64 by 32 is drawn twice as wide as its size.
    const float aspect = sprite && sprite->rect.height > 0 ? sprite->rect.width / sprite->rect.height : 1;
    const Mat4 toWorld = worldSpace ? Mat4(1) : GetTransform().LocalToWorld();
    const float unit = WorldUnit();

    // The corners depend on the camera's axes, so each call builds them again.
    Geometry& geometry = mesh.Edit();
    geometry.Clear();
    for (const Particle& particle : particles) {
        // Stays below 1, as `Advance` removes a particle once its age reaches its lifetime.
        const float life = particle.age / particle.lifetime;
        Color color = Lerp(particle.color, endColor.value_or(particle.color), life);
        color.a *= alphaOverLife.Evaluate(life);
        Vec2 extent = Vec2(aspect, 1) * particle.size * sizeOverLife.Evaluate(life) * unit;
        float turn = glm::radians(particle.angle);
        // The direction of travel replaces the particle's own angle. Only the motion seen in the
        // picture's plane counts: 4 units a second with a stretch of 0.1 add 0.4 to the width.
        if (stretch > 0) {
            const Vec3 velocity = toWorld * Vec4(particle.velocity, 0);
            const Vec2 seen(glm::dot(velocity, right), glm::dot(velocity, up));
            turn = std::atan2(seen.y, seen.x);
            extent.x += glm::length(seen) * stretch;
        }
        const Vec3 across = (right * std::cos(turn) + up * std::sin(turn)) * extent.x;
        const Vec3 upwards = (up * std::cos(turn) - right * std::sin(turn)) * extent.y;
        Vertex vertex{.color = Color32::From(color),
                      .glow = ToInt<std::uint8_t>(glow * 255),
                      .custom = {static_cast<std::uint8_t>(figure)}};
        const Vec3 center = InWorld(particle);
        const auto corner = [&](float x, float y) {
            // Corners run from 0 to 1, so taking off a half centres the quad on its particle.
            vertex.position = center + across * (x - 0.5f) + upwards * (y - 0.5f);
            vertex.uv = uv.Min() + uv.Size() * Vec2(x, y);
            return vertex;
        };
        geometry.AddQuad({corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
    }
    SubmitWithMaterials(
        {.mesh = &mesh, .texture = sprite ? sprite->texture.get() : nullptr, .bounds = mesh.GetBounds()}, camera,
        items);
}

}  // namespace engine

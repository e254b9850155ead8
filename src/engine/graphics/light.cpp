/*
 * Picks the light for a camera, writes it to the global shader properties, and keeps the light
 * maps of a scene. Lights join a global list when enabled and leave it when disabled, and `Apply`
 * walks that list from its end. The result is global too, so one camera's light stays in force
 * until the next `Apply`.
 */
#include "engine/graphics/light.hpp"

#include "engine/core/global.hpp"
#include "engine/scene/scenes.hpp"

namespace engine {
namespace {

const RegisterComponents<Light> registration;

constexpr Vec3 NoonSunAngles{52, 35, 0};

/// The enabled lights, in the order they were enabled.
struct EnabledLights : std::vector<Light*> {};

/// The light maps of the scene that was loaded last.
struct SceneLightMaps {
    std::vector<LightMapSet> sets;
    Ref<Scene> scene;
};

void SetLighting(const Lighting& lighting, Vec3 direction) {
    PropertyBlock& globals = GlobalProperties();
    globals.SetVector("_ToSun", Vec4(-direction, 0));
    globals.SetColor("_SunColor", lighting.sun * lighting.intensity);
    globals.SetColor("_SkyColor", lighting.sky);
    globals.SetColor("_BounceColor", lighting.bounce);
}

}  // namespace

void Light::Describe(Fields<Light>& fields) {
    fields.Add("sun", &Light::sun).Add("sky", &Light::sky).Add("bounce", &Light::bounce);
    fields.Add("intensity", &Light::intensity).Add("shadows", &Light::shadows);
    fields.Add("shadowSettings", &Light::shadowSettings);
}

void Light::Apply(const Camera& camera, std::span<const DrawItem> items) {
    // Hidden first, because below only a light that casts shadows shows one again; otherwise the
    // previous camera's shadow would stay.
    SunShadow::Hide();
    for (Light* light : Global<EnabledLights>() | std::views::reverse) {
        if (!camera.cullingMask.Has(light->Owner().Layer())) continue;
        const Vec3 direction = light->GetTransform().Forward();
        SetLighting(*light, direction);
        if (light->shadows) light->shadow.Show(direction, light->shadowSettings, items);
        return;
    }
    SetLighting({}, FromEuler(NoonSunAngles) * ForwardAxis);
}

void Light::OnEnabled() {
    Global<EnabledLights>().push_back(this);
}

void Light::OnDisabled() {
    std::erase(Global<EnabledLights>(), this);
}

std::vector<LightMapSet>& LightMapSets() {
    SceneLightMaps& maps = Global<SceneLightMaps>();
    // The list belongs to the scene that was active when it was made, and starts afresh once that
    // reference is empty.
    if (!maps.scene) maps = {{}, Scenes().Active()};
    return maps.sets;
}

}  // namespace engine

/*
 * Builds a small world from asset addresses and points a camera at it. The assets go under one
 * inactive parent, lose their game components, and only then are switched on. A main camera among
 * them takes over the view; otherwise the children are laid out in a grid, given an optional floor
 * and framed by a new orthographic camera. Both paths end in the same aiming step, which applies
 * the requested view.
 */
#include "preview/stage.hpp"

#include <fmt/format.h>

#include "engine/graphics/light.hpp"
#include "engine/graphics/mesh_renderer.hpp"
#include "engine/graphics/render_feature.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/destruction.hpp"
#include "engine/scene/scenes.hpp"

namespace preview {
namespace {

using namespace engine;

constexpr Vec3 UsualAngles{35, 30, 0};
constexpr Vec3 SunAngles{50, -25, 0};
constexpr float CameraDistance = 100;

void RemoveGameComponents(SceneObject& top) {
    for (Component* component : top.GetComponentsInChildren<Component>(Inactive::Include)) {
        // Mangled names start with their namespace.
        const std::string_view name = typeid(*component).name();
        // The 7 is the length of the namespace name in Itanium-style mangling, so a renamed
        // namespace needs its new length here too.
        if (name.starts_with("N7torvane") || name.starts_with("N7Velmora")) DestroyImmediate(*component);
    }
}

void AddTo(SceneObject& parent, const std::string& address) {
    const auto asset = Resources().Resolve(address);
    if (const auto mesh = std::dynamic_pointer_cast<Mesh>(asset)) {
        SceneObject::Create(address, &parent).AddComponent<MeshRenderer>().mesh = mesh;
        fmt::print("{}: {} vertices, {} triangles\n", address, mesh->GetGeometry().vertices.size(),
                   mesh->Whole().count / 3);
    } else if (const auto* object = dynamic_cast<const ObjectTemplate*>(asset.get())) {
        object->Instantiate(&parent);
    } else if (const auto* scene = dynamic_cast<const SceneAsset*>(asset.get())) {
        const auto holder = scene->Build();
        SceneObject::Instantiate(*holder, &parent);
    } else {
        throw std::runtime_error(fmt::format("there is no mesh, template or scene at '{}'", address));
    }
}

// Never returns an empty box: with no renderers, or a size diagonal of at most 0.01, a 4 by 3 by 4
// box on the ground stands in.
Bounds BoundsOf(SceneObject& top) {
    std::optional<Bounds> all;
    for (const Renderer* renderer : top.GetComponentsInChildren<Renderer>()) {
        // Starting from the first renderer's own box keeps the origin out of the union.
        all = all.value_or(renderer->GetBounds()).United(renderer->GetBounds());
    }
    return all && glm::length(all->Size()) > 0.01f ? *all : Bounds{{-2, 0, -2}, {2, 3, 2}};
}

/// In rows that run across the view, the first at the back.
void Arrange(SceneObject& stage, float yaw) {
    float spacing = 0;
    for (SceneObject* child : stage.Children()) {
        const Vec3 size = BoundsOf(*child).Size();
        // One spacing serves all cells, so the largest child decides: 2 wide, 4 tall and 1 deep
        // gives max(2.7, 1.35, 3.6) = 3.6.
        spacing = std::max({spacing, size.x * 1.35f, size.z * 1.35f, size.y * 0.9f});
    }
    // Five children give ceil(2.24) = 3 columns, so index 4 lands in row 1, column 1.
    const int columns = ToInt(std::ceil(std::sqrt(stage.ChildCount())));
    for (int i = 0; i < stage.ChildCount(); ++i) {
        const int row = i / columns;
        const Vec3 cell(i % columns, 0, -1.7f * static_cast<float>(row));
        stage.Child(i).GetTransform().SetPosition(FromEuler({0, yaw, 0}) * cell * spacing);
    }
}

void AddFloor(const Bounds& bounds) {
    auto& floor = SceneObject::Create("floor").AddComponent<MeshRenderer>();
    const float reach = 4 * glm::length(bounds.Size());
    const auto corner = [&](float x, float z) {
        // Slightly below the lowest point, so the floor doesn't coincide with undersides resting
        // there.
        return Vertex{{x * reach, bounds.min.y - 0.002f, z * reach}, {}, {214, 205, 186}, UpAxis};
    };
    floor.mesh = std::make_shared<Mesh>();
    floor.mesh->Edit().AddQuad({corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)});
}

Camera& AddCamera(SceneObject& stage, Vec3 angles) {
    auto& camera = SceneObject::Create("camera").AddComponent<Camera>();
    camera.background = {0.62f, 0.8f, 0.9f};
    camera.farClip = 4 * CameraDistance;
    camera.renderer = Resources().Load<RendererAsset>("Renderers/World");
    camera.GetTransform().SetRotation(FromEuler(angles));

    std::optional<Bounds> seen;
    for (SceneObject* child : stage.Children()) {
        // Measured in the camera's space, so the rotation must already be set.
        const Bounds bounds = BoundsOf(*child).Transformed(camera.GetTransform().WorldToLocal());
        seen = seen.value_or(bounds).United(bounds);
    }
    // The size is half the view's height: 8 wide and 3 high at aspect 2 gives max(3, 4) / 2 = 2.
    camera.orthographicSize = std::max(seen->Size().y, seen->Size().x / camera.Aspect()) / 2;
    camera.GetTransform().SetPosition(
        camera.GetTransform().TransformPoint(seen->Center() - ForwardAxis * CameraDistance));
    return camera;
}

// Turns the camera around the point it looks at, which is `at` or else where its line of sight
// meets height 0. From height 50 with a fall of 0.5, that is 100 away; a nearly level view uses
// the fixed distance.
void Aim(Camera& camera, const View& view) {
    Transform& place = camera.GetTransform();
    const float fall = -place.Forward().y;
    const float distance = fall > 0.1f ? place.Position().y / fall : CameraDistance;
    const Vec3 middle =
        view.at ? Vec3((*view.at)[0], (*view.at)[1], (*view.at)[2]) : place.Position() + place.Forward() * distance;
    const Vec3 angles = ToEuler(place.Rotation());
    place.SetRotation(FromEuler({view.pitch.value_or(angles.x), view.yaw.value_or(angles.y), 0}));
    // Uses the new forward direction, whereas `middle` had to be found with the old one.
    place.SetPosition(middle - place.Forward() * distance);
    camera.orthographicSize = view.zoom.value_or(camera.orthographicSize);
}

}  // namespace

void Stage(std::span<const std::string> addresses, const View& view) {
    SceneObject& stage = SceneObject::Create("stage");
    stage.SetActive(false);
    for (const std::string& address : addresses) AddTo(stage, address);
    RemoveGameComponents(stage);
    // Only the top objects are forced on; deeper ones keep their own state.
    for (SceneObject* child : stage.Children()) child->SetActive(true);
    stage.SetActive(true);

    if (!stage.GetComponentInChildren<Light>()) {
        SceneObject::Create("sun").AddComponent<Light>().GetTransform().SetRotation(FromEuler(SunAngles));
    }
    for (Camera* camera : stage.GetComponentsInChildren<Camera>(Inactive::Include)) {
        if (!camera->main) continue;
        camera->Owner().SetActive(true);
        camera->SetEnabled(true);
        // Returning here leaves the scene's layout alone and adds no floor.
        return Aim(*camera, view);
    }
    const Vec3 angles(view.pitch.value_or(UsualAngles.x), view.yaw.value_or(UsualAngles.y), 0);
    if (stage.ChildCount() > 1) Arrange(stage, angles.y);
    // Comes after arranging, so that the floor fits the final positions.
    if (view.floor) AddFloor(BoundsOf(stage));
    Aim(AddCamera(stage, angles), view);
}

}  // namespace preview

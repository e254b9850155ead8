/*
 * Turns authored values into typed members and resolves those that name assets or scene objects.
 * The `ReadPlain` overloads are reached through `FieldCodec` and build on each other through
 * `ValueAs`, so a rotation is read as a `Vec3` and a rectangle as a `Vec4`. Unusable input ends in
 * `Value::Fail`, which doesn't return. References are looked up around `ReadContext::object`, so
 * whatever they name has to exist before they are read.
 */
#include "engine/scene/field_codecs.hpp"

#include <span>

#include <fmt/format.h>

#include "engine/core/type_name.hpp"
#include "engine/scene/scene_object.hpp"

namespace engine::detail {
namespace {

template <class Vector>
void ReadVector(Vector& target, const Value& value) {
    using Coordinate = typename Vector::value_type;
    // A lone number counts as text: 2 read into a `Vec3` gives (2, 2, 2).
    if (value.IsText()) {
        target = Vector(ValueAs<Coordinate>(value));
        return;
    }
    int axis = 0;
    for (const Value& item : ItemsOfCount(value, Vector::length())) target[axis++] = ValueAs<Coordinate>(item);
}

/// Breadth first, so that the shallowest match wins.
Referable* SearchBelow(const SceneObject& top, std::span<const std::string_view> names,
                       const std::function<Referable*(SceneObject&)>& partOf) {
    std::vector<SceneObject*> queue(top.Children().begin(), top.Children().end());
    // By index, because the insertion below can move the queue's storage.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        SceneObject& object = *queue[i];
        if (object.Name() == names.front()) {
            // Each further name may lie at any depth below the match. When the rest isn't found
            // there, the search goes on: of two objects `a`, "a/b" finds the `b` below the second
            // if the first has none.
            Referable* found = names.size() == 1 ? partOf(object) : SearchBelow(object, names.subspan(1), partOf);
            if (found) return found;
        }
        queue.insert(queue.end(), object.Children().begin(), object.Children().end());
    }
    return nullptr;
}

}  // namespace

void ReadPlain(bool& target, const Value& value) {
    if (value.Text() != "true" && value.Text() != "false") FailAs(value, typeid(bool));
    target = value.Text() == "true";
}

void ReadPlain(std::string& target, const Value& value) {
    target = value.IsNull() ? "" : value.Text();
}

void ReadPlain(Vec2& target, const Value& value) {
    ReadVector(target, value);
}

void ReadPlain(Vec3& target, const Value& value) {
    ReadVector(target, value);
}

void ReadPlain(Vec4& target, const Value& value) {
    ReadVector(target, value);
}

void ReadPlain(Vec2i& target, const Value& value) {
    ReadVector(target, value);
}

void ReadPlain(Quat& target, const Value& value) {
    target = FromEuler(ValueAs<Vec3>(value));
}

void ReadPlain(Rect& target, const Value& value) {
    const auto numbers = ValueAs<Vec4>(value);
    target = {numbers.x, numbers.y, numbers.z, numbers.w};
}

void ReadPlain(Bounds& target, const Value& value) {
    const auto [min, max] = ValueAs<std::array<Vec3, 2>>(value);
    target = {min, max};
}

void ReadPlain(Color& target, const Value& value) {
    if (value.IsList()) {
        // Three channels get an alpha of 1. A list of any length but three or four fails in the
        // `Vec4` read.
        target = Color::FromVec4(value.Items().size() == 3 ? Vec4(ValueAs<Vec3>(value), 1) : ValueAs<Vec4>(value));
    } else if (const auto color = Color::Parse(value.Text())) {
        target = *color;
    } else {
        FailAs(value, typeid(Color));
    }
}

void ReadPlain(Value& target, const Value& value) {
    target = value;
}

void FailAs(const Value& value, const std::type_info& wanted) {
    value.Fail(fmt::format("'{}' is no {}", value.Text(), ShortTypeName(wanted)));
}

const std::vector<Value>& ItemsOfCount(const Value& value, std::size_t count) {
    if (value.Items().size() != count) value.Fail(fmt::format("expected a list of {}", count));
    return value.Items();
}

std::shared_ptr<Asset> ReadAsset(const Value& value) {
    auto asset = LoadedAssets().Resolve(value.Text());
    if (!asset) value.Fail(fmt::format("there is no asset '{}'", value.Text()));
    return asset;
}

Referable& ReadReference(const Value& value, const ReadContext& context, const std::type_info& wanted,
                         const std::function<Referable*(SceneObject&)>& partOf) {
    if (!context.object) value.Fail("only a component can refer to an object");
    const std::string& path = value.Text();
    Referable* found = nullptr;
    if (path == "." || path == "..") {
        // These two paths don't widen the search: ".." without a parent leaves `found` null and
        // fails below.
        SceneObject* object = path == "." ? context.object : context.object->Parent();
        if (object) found = partOf(*object);
    } else {
        const auto names = Split(path, "/");
        // `SearchBelow` doesn't test `top` itself, but the next round does, as a child of its
        // container. Climbing by container rather than by parent also takes in the holder, and
        // with it the other top objects.
        for (const SceneObject* top = context.object; top && !found; top = top->Container()) {
            found = SearchBelow(*top, names, partOf);
        }
    }
    if (!found) value.Fail(fmt::format("there is no {} at '{}'", ShortTypeName(wanted), path));
    return *found;
}

Referable* FindOnObject(SceneObject& object, bool (*isWanted)(Referable&)) {
    // The object is tested before its components, and of several fitting components the first in
    // the list wins.
    if (isWanted(object)) return &object;
    for (Component* component : object.Components()) {
        if (isWanted(*component)) return component;
    }
    return nullptr;
}

}  // namespace engine::detail

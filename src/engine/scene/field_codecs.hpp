#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/enum_name.hpp"
#include "engine/core/strings.hpp"
#include "engine/scene/asset.hpp"
#include "engine/scene/fields.hpp"

namespace engine {

namespace detail {

void ReadPlain(bool& target, const Value& value);
void ReadPlain(std::string& target, const Value& value);
/// A vector is a list of its coordinates, or one number for them all.
void ReadPlain(Vec2& target, const Value& value);
void ReadPlain(Vec3& target, const Value& value);
void ReadPlain(Vec4& target, const Value& value);
void ReadPlain(Vec2i& target, const Value& value);
/// Euler angles.
void ReadPlain(Quat& target, const Value& value);
/// [x, y, width, height].
void ReadPlain(Rect& target, const Value& value);
/// [min, max].
void ReadPlain(Bounds& target, const Value& value);
/// A text that `Color::Parse` takes, or a list of three or four channels.
void ReadPlain(Color& target, const Value& value);
void ReadPlain(Value& target, const Value& value);

[[noreturn]] void FailAs(const Value& value, const std::type_info& wanted);
const std::vector<Value>& ItemsOfCount(const Value& value, std::size_t count);
std::shared_ptr<Asset> ReadAsset(const Value& value);

/// The nearest object that the value names and of which `partOf` gives something: the object or a component on it.
Referable& ReadReference(const Value& value, const ReadContext& context, const std::type_info& wanted,
                         const std::function<Referable*(SceneObject&)>& partOf);
Referable* FindOnObject(SceneObject& object, bool (*isWanted)(Referable&));

}  // namespace detail

template <class T>
requires requires(T& target, const Value& value) {
    detail::ReadPlain(target, value);
}
struct FieldCodec<T> {
    static void Read(T& target, const Value& value, const ReadContext&) { detail::ReadPlain(target, value); }
};

template <class T>
requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) struct FieldCodec<T> {
    static void Read(T& target, const Value& value, const ReadContext&) {
        const auto number = ParseNumber<T>(value.Text());
        if (!number) detail::FailAs(value, typeid(T));
        target = *number;
    }
};

/// By the enumerator's name or by its number.
template <class T>
requires std::is_enum_v<T>
struct FieldCodec<T> {
    static void Read(T& target, const Value& value, const ReadContext&) {
        if (const auto named = ParseEnum<T>(value.Text())) {
            target = *named;
        } else if (const auto number = ParseNumber<std::underlying_type_t<T>>(value.Text())) {
            target = static_cast<T>(*number);
        } else {
            detail::FailAs(value, typeid(T));
        }
    }
};

template <Described T>
struct FieldCodec<T> {
    static void Read(T& target, const Value& value, const ReadContext& context) {
        FieldTableOf<T>().Read(&target, value, context);
    }
    static void Remap(T& target, const CloneMap& copies) { FieldTableOf<T>().Remap(&target, copies); }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Read(std::vector<T>& target, const Value& value, const ReadContext& context) {
        target.clear();
        for (const Value& item : value.Items()) ReadValue(target.emplace_back(), item, context);
    }
    static void Remap(std::vector<T>& target, const CloneMap& copies) {
        for (T& item : target) RemapValue(item, copies);
    }
};

template <class T, std::size_t Count>
struct FieldCodec<std::array<T, Count>> {
    static void Read(std::array<T, Count>& target, const Value& value, const ReadContext& context) {
        const auto& items = detail::ItemsOfCount(value, Count);
        for (std::size_t i = 0; i < Count; ++i) ReadValue(target[i], items[i], context);
    }
    static void Remap(std::array<T, Count>& target, const CloneMap& copies) {
        for (T& item : target) RemapValue(item, copies);
    }
};

template <class T, class Compare>
struct FieldCodec<std::map<std::string, T, Compare>> {
    static void Read(std::map<std::string, T, Compare>& target, const Value& value, const ReadContext& context) {
        target.clear();
        for (const auto& [key, member] : value.Members()) ReadValue(target[key], member, context);
    }
    static void Remap(std::map<std::string, T, Compare>& target, const CloneMap& copies) {
        for (auto& [key, item] : target) RemapValue(item, copies);
    }
};

template <class T>
struct FieldCodec<std::optional<T>> {
    static void Read(std::optional<T>& target, const Value& value, const ReadContext& context) {
        target.reset();
        if (!value.IsNull()) ReadValue(target.emplace(), value, context);
    }
    static void Remap(std::optional<T>& target, const CloneMap& copies) {
        if (target) RemapValue(*target, copies);
    }
};

/// An asset, by its address.
template <class T>
struct FieldCodec<std::shared_ptr<T>> {
    static void Read(std::shared_ptr<T>& target, const Value& value, const ReadContext&) {
        target = value.IsNull() ? nullptr : std::dynamic_pointer_cast<T>(detail::ReadAsset(value));
        if (!target && !value.IsNull()) detail::FailAs(value, typeid(T));
    }
};

/// An object, or a component on it, by the object's name. The nearest match counts: the search goes through the
/// descendants first and then widens, parent by parent. "a/b" is a `b` somewhere below an `a`; "." is the object itself
/// and ".." its parent.
template <class T>
struct FieldCodec<Ref<T>> {
    static void Read(Ref<T>& target, const Value& value, const ReadContext& context) {
        target = nullptr;
        if (value.IsNull()) return;
        Referable& found = detail::ReadReference(value, context, typeid(T), [](SceneObject& object) {
            return detail::FindOnObject(object, [](Referable& part) { return dynamic_cast<T*>(&part) != nullptr; });
        });
        target = Ref<T>(found, dynamic_cast<T&>(found));
    }

    static void Remap(Ref<T>& target, const CloneMap& copies) {
        const auto copy = copies.find(dynamic_cast<const Referable*>(target.Get()));
        if (copy != copies.end()) target = Ref<T>(*copy->second, dynamic_cast<T&>(*copy->second));
    }
};

}  // namespace engine

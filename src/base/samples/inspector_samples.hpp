#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/scene_object.hpp"

/// Classes with every kind of field, for trying an inspector on. They only hold values, and the game uses none of them.
namespace ORVIK::Runtime::Samples {

/// A value nested two levels down, to show a list of records inside a record.
struct SerializedClassSample2 {
    static void Describe(engine::Fields<SerializedClassSample2>& fields);

    float innerFloatField = 0;
};

/// A record held by value in a sample, with a fixed array and a list of records inside it.
struct SerializedClassSample {
    static void Describe(engine::Fields<SerializedClassSample>& fields);

    int innerIntField = 0;
    std::array<engine::Vec3, 4> vector3s{};
    std::vector<SerializedClassSample2> innerSerializedClassListField;
};

struct TestStruct {
    static void Describe(engine::Fields<TestStruct>& fields);

    float min = 0;
    float max = 0;
};

struct TestEmptyStruct {
    static void Describe(engine::Fields<TestEmptyStruct>& fields);
};

/// The base of a chain of derived samples: fields of many kinds, and switches that hide some of them.
struct BaseClass {
    static void Describe(engine::Fields<BaseClass>& fields);

    bool hideIntField = false;
    bool hideFloatField = false;
    bool showProperty = true;
    engine::Vec4 vector4;
    std::array<int, 4> rectOffset{};
    int testNonSerializedInt = 1;
    int testHideInInspectorInt = 1;
    int testIntField = 0;
    float testFloatField = 0;
    std::vector<int> intList;

private:
    /// Neither authored nor read: the sample shows that such a field is left out.
    [[maybe_unused]] int testPrivateInt = 1;
    int testPrivateSerializedInt = 1;
};

struct Class3 : BaseClass {};

struct Class2 : Class3 {
    static void Describe(engine::Fields<Class2>& fields);

    Class3 class3;
};

struct Class1 : Class2 {
    static void Describe(engine::Fields<Class1>& fields);

    Class2 class2;
};

class DisplayNameSample final : public engine::Component {
public:
    static void Describe(engine::Fields<DisplayNameSample>& fields);

    int IntProperty() const { return intField; }
    void SetIntProperty(int value) { intField = value; }

    int intField = 0;
};

class FolderAssetTest final : public engine::Component {
public:
    static void Describe(engine::Fields<FolderAssetTest>& fields);

    std::string folderInAssets;
};

class GroupSample final : public engine::Component {
public:
    static void Describe(engine::Fields<GroupSample>& fields);

    int i1 = 0;
    int i2 = 0;
    int i16 = 0;
    int i17 = 0;
    int i3 = 0;
    int i4 = 0;
    int i5 = 0;
    int i6 = 0;
    int i9 = 0;
    int i10 = 0;
    int i11 = 0;
    int i12 = 0;
    int i13 = 0;
    int i14 = 0;
    int i15 = 0;
    SerializedClassSample sample7;
    SerializedClassSample sample8;
    SerializedClassSample sample1;
    SerializedClassSample sample2;
    SerializedClassSample sample3;
    SerializedClassSample sample4;
    SerializedClassSample sample5;
    SerializedClassSample sample6;
};

class ShowHideSample final : public engine::Component {
public:
    enum class ECondition { Show, Hide };

    static void Describe(engine::Fields<ShowHideSample>& fields);

    bool shouldShow = false;
    int a = 1;
    bool shouldHide = false;
    int b = 1;
    ECondition condition = ECondition::Show;
    int c = 1;
};

class CustomOVInspectorTest final : public engine::Component {
public:
    static void Describe(engine::Fields<CustomOVInspectorTest>& fields);

    TestStruct testStruct;
    TestEmptyStruct testEmptyStruct;
};

class ButtonSample final : public engine::Component {
public:
    void Test1() const;
    void Test2(std::string_view a, float b) const;
};

class HelpBoxSample final : public engine::Component {
public:
    static void Describe(engine::Fields<HelpBoxSample>& fields);

    int IntProperty() const { return intField; }
    void SetIntProperty(int value) { intField = value; }

    bool showPropertyAndMethodHelpBox = false;
    int intField = 0;
};

class ListAndArraySample final : public engine::Component {
public:
    enum class TestEnum { A, B, C };

    static void Describe(engine::Fields<ListAndArraySample>& fields);

    std::array<engine::Vec2, 4> vector2s{};
    std::array<engine::Vec3, 4> vector3s{};
    std::array<engine::Vec4, 4> vector4s{};
    std::array<engine::Rect, 4> rects{};
    std::array<engine::Bounds, 4> bounds{};
    std::array<float, 20> floats{};
    std::vector<SerializedClassSample> samples;
    std::vector<engine::Ref<engine::SceneObject>> transforms;
    std::array<engine::Ref<engine::SceneObject>, 3> objects{};
    std::vector<TestEnum> enums;
    std::vector<engine::Color> colors;
    std::vector<engine::Ref<ShowHideSample>> showHideSamples;
};

class NestedSample final : public engine::Component {
public:
    static void Describe(engine::Fields<NestedSample>& fields);

    std::optional<Class1> class1;
};

class PropertySample final : public engine::Component {
public:
    static void Describe(engine::Fields<PropertySample>& fields);

    float FloatProperty() const { return floatField; }
    void SetFloatProperty(float value);
    int ReadonlyIntProperty() const { return readonlyIntField; }
    const auto& ListIntProperty() const { return listIntField; }
    void SetListIntProperty(std::vector<int> value) { listIntField = std::move(value); }
    const auto& SerializedProperty() const { return serializedField; }
    void SetSerializedProperty(SerializedClassSample value) { serializedField = std::move(value); }
    const auto& TransformProperty() const { return transformField; }
    void SetTransformProperty(engine::Ref<engine::SceneObject> value) { transformField = value; }
    const auto& ObjectProperty() const { return objectField; }
    void SetObjectProperty(engine::Ref<engine::SceneObject> value) { objectField = value; }
    const auto& TransformsProperty() const { return transformsField; }
    void SetTransformsProperty(std::vector<engine::Ref<engine::SceneObject>> value) {
        transformsField = std::move(value);
    }
    const auto& ObjectsProperty() const { return objectsField; }
    void SetObjectsProperty(std::vector<engine::Ref<engine::SceneObject>> value) { objectsField = std::move(value); }

    float floatField = 0;
    std::vector<int> listIntField;
    SerializedClassSample serializedField;
    engine::Ref<engine::SceneObject> transformField;
    engine::Ref<engine::SceneObject> objectField;
    std::vector<engine::Ref<engine::SceneObject>> transformsField;
    std::vector<engine::Ref<engine::SceneObject>> objectsField;

private:
    int readonlyIntField = 0;
};

class TitleSample final : public engine::Component {
public:
    static void Describe(engine::Fields<TitleSample>& fields);

    int a = 1;
    std::vector<int> b;
    SerializedClassSample c;
};

}  // namespace ORVIK::Runtime::Samples

#include "base/samples/inspector_samples.hpp"

#include "engine/core/log.hpp"

namespace ORVIK::Runtime::Samples {
namespace {

const engine::RegisterComponents<DisplayNameSample, FolderAssetTest, GroupSample, ShowHideSample, CustomOVInspectorTest,
                                 ButtonSample, HelpBoxSample, ListAndArraySample, NestedSample, PropertySample,
                                 TitleSample>
    registration;

}  // namespace

void SerializedClassSample2::Describe(engine::Fields<SerializedClassSample2>& fields) {
    fields.Add("innerFloatField", &SerializedClassSample2::innerFloatField);
}

void SerializedClassSample::Describe(engine::Fields<SerializedClassSample>& fields) {
    fields.Add("innerIntField", &SerializedClassSample::innerIntField)
        .Add("vector3s", &SerializedClassSample::vector3s)
        .Add("innerSerializedClassListField", &SerializedClassSample::innerSerializedClassListField);
}

void TestStruct::Describe(engine::Fields<TestStruct>& fields) {
    fields.Add("min", &TestStruct::min).Add("max", &TestStruct::max);
}

void TestEmptyStruct::Describe(engine::Fields<TestEmptyStruct>&) {}

void BaseClass::Describe(engine::Fields<BaseClass>& fields) {
    fields.Add("hideIntField", &BaseClass::hideIntField)
        .Add("hideFloatField", &BaseClass::hideFloatField)
        .Add("showProperty", &BaseClass::showProperty)
        .Add("vector4", &BaseClass::vector4)
        .Add("rectOffset", &BaseClass::rectOffset)
        .Add("testHideInInspectorInt", &BaseClass::testHideInInspectorInt)
        .Add("testIntField", &BaseClass::testIntField)
        .Add("testFloatField", &BaseClass::testFloatField)
        .Add("intList", &BaseClass::intList)
        .Add("testPrivateSerializedInt", &BaseClass::testPrivateSerializedInt);
}

void Class2::Describe(engine::Fields<Class2>& fields) {
    fields.Inherit<Class3>().Add("class3", &Class2::class3);
}

void Class1::Describe(engine::Fields<Class1>& fields) {
    fields.Inherit<Class2>().Add("class2", &Class1::class2);
}

void DisplayNameSample::Describe(engine::Fields<DisplayNameSample>& fields) {
    fields.Add("intField", &DisplayNameSample::intField);
}

void FolderAssetTest::Describe(engine::Fields<FolderAssetTest>& fields) {
    fields.Add("folderInAssets", &FolderAssetTest::folderInAssets);
}

void GroupSample::Describe(engine::Fields<GroupSample>& fields) {
    fields.Add("i1", &GroupSample::i1)
        .Add("i2", &GroupSample::i2)
        .Add("i16", &GroupSample::i16)
        .Add("i17", &GroupSample::i17)
        .Add("i3", &GroupSample::i3)
        .Add("i4", &GroupSample::i4)
        .Add("i5", &GroupSample::i5)
        .Add("i6", &GroupSample::i6)
        .Add("i9", &GroupSample::i9)
        .Add("i10", &GroupSample::i10)
        .Add("i11", &GroupSample::i11)
        .Add("i12", &GroupSample::i12)
        .Add("i13", &GroupSample::i13)
        .Add("i14", &GroupSample::i14)
        .Add("i15", &GroupSample::i15)
        .Add("sample7", &GroupSample::sample7)
        .Add("sample8", &GroupSample::sample8)
        .Add("sample1", &GroupSample::sample1)
        .Add("sample2", &GroupSample::sample2)
        .Add("sample3", &GroupSample::sample3)
        .Add("sample4", &GroupSample::sample4)
        .Add("sample5", &GroupSample::sample5)
        .Add("sample6", &GroupSample::sample6);
}

void ShowHideSample::Describe(engine::Fields<ShowHideSample>& fields) {
    fields.Add("shouldShow", &ShowHideSample::shouldShow)
        .Add("a", &ShowHideSample::a)
        .Add("shouldHide", &ShowHideSample::shouldHide)
        .Add("b", &ShowHideSample::b)
        .Add("condition", &ShowHideSample::condition)
        .Add("c", &ShowHideSample::c);
}

void CustomOVInspectorTest::Describe(engine::Fields<CustomOVInspectorTest>& fields) {
    fields.Add("testStruct", &CustomOVInspectorTest::testStruct)
        .Add("testEmptyStruct", &CustomOVInspectorTest::testEmptyStruct);
}

void HelpBoxSample::Describe(engine::Fields<HelpBoxSample>& fields) {
    fields.Add("showPropertyAndMethodHelpBox", &HelpBoxSample::showPropertyAndMethodHelpBox)
        .Add("intField", &HelpBoxSample::intField);
}

void ListAndArraySample::Describe(engine::Fields<ListAndArraySample>& fields) {
    fields.Add("vector2s", &ListAndArraySample::vector2s)
        .Add("vector3s", &ListAndArraySample::vector3s)
        .Add("vector4s", &ListAndArraySample::vector4s)
        .Add("rects", &ListAndArraySample::rects)
        .Add("bounds", &ListAndArraySample::bounds)
        .Add("floats", &ListAndArraySample::floats)
        .Add("samples", &ListAndArraySample::samples)
        .Add("transforms", &ListAndArraySample::transforms)
        .Add("objects", &ListAndArraySample::objects)
        .Add("enums", &ListAndArraySample::enums)
        .Add("colors", &ListAndArraySample::colors)
        .Add("showHideSamples", &ListAndArraySample::showHideSamples);
}

void NestedSample::Describe(engine::Fields<NestedSample>& fields) {
    fields.Add("class1", &NestedSample::class1);
}

void PropertySample::Describe(engine::Fields<PropertySample>& fields) {
    fields.Add("floatField", &PropertySample::floatField)
        .Add("listIntField", &PropertySample::listIntField)
        .Add("serializedField", &PropertySample::serializedField)
        .Add("transformField", &PropertySample::transformField)
        .Add("objectField", &PropertySample::objectField)
        .Add("transformsField", &PropertySample::transformsField)
        .Add("objectsField", &PropertySample::objectsField)
        .Add("readonlyIntField", &PropertySample::readonlyIntField);
}

void TitleSample::Describe(engine::Fields<TitleSample>& fields) {
    fields.Add("a", &TitleSample::a).Add("b", &TitleSample::b).Add("c", &TitleSample::c);
}

void ButtonSample::Test1() const {
    engine::LogInfo("Test1");
}

void ButtonSample::Test2(std::string_view a, float b) const {
    engine::LogInfo(engine::FormatText("Test2 {0} {1}", a, b));
}

void PropertySample::SetFloatProperty(float value) {
    engine::LogInfo("Delayed set float field value" + engine::FloatText(value));
    floatField = value;
}

}  // namespace ORVIK::Runtime::Samples

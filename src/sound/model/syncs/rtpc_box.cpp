/*
 * Turns game parameters into offsets for sound properties, through curves that can be edited. A
 * box asks its items for a kind and adds up their answers. An item finds its axis by id, evaluates
 * its curve at the axis's place in its range, and stretches the result over the kind's range. It
 * keeps that result until the axis moves, or until SetKeys or SetYType drops it.
 */
#include "sound/model/syncs/rtpc_box.hpp"

#include <ranges>

#include "sound/model/syncs/game_syncs_asset.hpp"
#include "sound/model/util/find.hpp"
#include "sound/model/util/sound_math.hpp"

namespace OVLibrarySound {
namespace {

constexpr int ColorCount = std::ssize(RTPCBox::colorArray);

}  // namespace

std::vector<const CurveYAxisType*> CurveYAxisType::cacheList;
// This has to be made before the other kinds, because MenuItems leaves out the first entry of the
// list, whatever it is.
const CurveYAxisType CurveYAxisType::None{"", -1, -1, 0, 0, 0};
// Items store the number after the name, and CacheOf takes it as a slot position, so changing it
// would turn stored curves to another property.
const CurveYAxisType CurveYAxisType::InitialDelay{"Initial Delay", 0, -360, 360, 0, 0};
const CurveYAxisType CurveYAxisType::Priority{"Priority", 1, -256, 256, 0, 0};
const CurveYAxisType CurveYAxisType::SpeakerPanning{"Speaker Panning", 2, -100, 100, 0, 0};
const CurveYAxisType CurveYAxisType::HighPassFilter{"Voice High-pass Filter", 3, -100, 100, 50, 50};
const CurveYAxisType CurveYAxisType::LowPassFilter{"Voice Low-pass Filter", 4, -100, 100, 50, 50};
const CurveYAxisType CurveYAxisType::Pitch{"Voice Pitch", 5, -3, 3, -3, 0};
const CurveYAxisType CurveYAxisType::Volume{"Voice Volume", 6, -96, 96, 0, 0};

CurveYAxisType::CurveYAxisType(std::string_view editorShowName, int index, float minValue, float maxValue,
                               float defaultMin, float defaultMax)
    : EditorShowName(editorShowName),
      index(index),
      minValue(minValue),
      maxValue(maxValue),
      defaultMin(defaultMin),
      defaultMax(defaultMax) {
    cacheList.push_back(this);
}

const CurveYAxisType& CurveYAxisType::ConvertToCurveYAxisType(int index) {
    const auto found = std::ranges::find(cacheList, index, &CurveYAxisType::index);
    return found == cacheList.end() ? None : **found;
}

std::span<const CurveYAxisType* const> CurveYAxisType::MenuItems() {
    return std::span(cacheList).subspan(1);
}

void CurveYAxisType::FillGenericMenu(const std::function<void(std::string_view, std::function<void()>)>& addItem,
                                     const std::function<void(const CurveYAxisType&)>& clickCallBack) {
    for (const CurveYAxisType* kind : MenuItems()) {
        // The action may run after this call has returned, so it holds its own copy of the
        // callback. The kinds are static, so a pointer is enough for them.
        addItem(kind->EditorShowName, [kind, clickCallBack] {
            if (clickCallBack) clickCallBack(*kind);
        });
    }
}

const CurveYAxisType& CurveYAxisType::KindOf(SoundProperty property) {
    return *PerProperty<const CurveYAxisType*>{{&Volume, &Pitch, &LowPassFilter, &HighPassFilter}}[property];
}

engine::Vec2 CurveYAxisType::GetNormalizeDefaultYExtremum() const {
    // The low-pass kind has both defaults at 50 in a range of -100 to 100, so both ends are 150 /
    // 200 = 0.75. An empty range would divide by zero.
    return maxValue > minValue ? (engine::Vec2(defaultMin, defaultMax) - minValue) / (maxValue - minValue)
                               : engine::Vec2(0);
}

void RTPCItem::Describe(engine::Fields<RTPCItem>& fields) {
    fields.Add("xAxisUniqueID", &RTPCItem::xAxisUniqueID)
        .Add("rtpcYAxisType", &RTPCItem::rtpcYAxisType)
        .Add("notesUniqueID", &RTPCItem::notesUniqueID)
        .Add("animationCurve", &RTPCItem::animationCurve)
        .Add("colorIndex", &RTPCItem::colorIndex);
}

float RTPCItem::GetValue(const CurveYAxisType& kind) const {
    // The call to CurveXAxis also fills _iCurveXAxis, which the lines below use without a check.
    if (kind == CurveYAxisType::None || kind.index != rtpcYAxisType || !IsInit() || !CurveXAxis()) return 0;
    float& cache = CacheOf(kind);
    if (!_lastXAxisValue || !FloatExtension::CustomEquals(_iCurveXAxis->CurValue(), *_lastXAxisValue)) {
        _lastXAxisValue = _iCurveXAxis->CurValue();
        // For volume, with the axis at 75 in a range of 0 to 100 and a curve that gives 0.75
        // there, this is -96 + 0.75 * 192 = 48.
        cache = GetCurveYAxisType().NormalizeToValue(EvaluateByCurXAxis());
        if (kind == CurveYAxisType::SpeakerPanning) cache *= 0.01f;
    }
    return cache;
}

std::shared_ptr<RTPCXAxis> RTPCItem::CurveXAxis() const {
    if (!_iCurveXAxis) _iCurveXAxis = GetCurveXAxis();
    return _iCurveXAxis;
}

std::shared_ptr<RTPCXAxis> RTPCItem::GetCurveXAxis() const {
    std::shared_ptr<RTPCXAxis> axis;
    GameSyncsAsset::Instance().TryGetXAxisByUniqueID(xAxisUniqueID, axis);
    return axis;
}

float RTPCItem::EvaluateByCurXAxis() const {
    return Evaluate(CurveXAxis() ? _iCurveXAxis->CurValueRatio() : 0);
}

std::string RTPCItem::GetXAxisName() const {
    std::string name;
    GameSyncsAsset::Instance().TryGetAxisNameByUniqueID(xAxisUniqueID, name);
    return name;
}

engine::Color RTPCItem::Color() const {
    return RTPCBox::colorArray[std::clamp(colorIndex, 0, ColorCount - 1)];
}

bool RTPCItem::IsBoth() const {
    return !xAxisUniqueID.empty() && GetCurveYAxisType() != CurveYAxisType::None;
}

void RTPCItem::SetXUniqueID(std::string id) {
    xAxisUniqueID = std::move(id);
    InitCurveIfNeed();
}

void RTPCItem::SetYType(const CurveYAxisType& kind) {
    rtpcYAxisType = kind.index;
    // One remembered axis value serves all the slots. Without the reset, GetValue would answer
    // from the new kind's slot before filling it, for as long as the axis stood still.
    _lastXAxisValue.reset();
    InitCurveIfNeed();
}

void RTPCItem::InitCurve() {
    const engine::Vec2 ends = GetCurveYAxisType().GetNormalizeDefaultYExtremum();
    // A curve that has keys is left alone, so choosing another kind keeps its points. A new pitch
    // curve goes from 0 to 0.5, which is -3 to 0.
    if (!IsInit()) SetKeys({{0, ends.x}, {1, ends.y}});
}

void RTPCItem::InitCurveIfNeed() {
    if (IsBoth()) InitCurve();
}

bool RTPCItem::AddNormalizePos(float key) {
    AddNormalizePos({engine::Clamp01(key), Evaluate(engine::Clamp01(key))});
    return IsInit();
}

int RTPCItem::AddNormalizePos(engine::Vec2 pos, bool /*isCreate*/) {
    if (!IsInit()) return 0;
    auto keys = animationCurve.Keys();
    const engine::Keyframe key{pos.x, pos.y};
    // Keeps the times ascending, with the new key after those of equal time: among 0, 0.5 and 1,
    // another 0.5 goes to position 2.
    keys.insert(std::ranges::upper_bound(keys, pos.x, {}, &engine::Keyframe::time), key);
    SetKeys(std::move(keys));
    // The first key after the first that is the new one in every field.
    const auto same = [&](const engine::Keyframe& held) {
        return held.time == key.time && held.value == key.value && held.inTangent == key.inTangent &&
               held.outTangent == key.outTangent;
    };
    const auto& placed = animationCurve.Keys();
    const auto found = std::find_if(placed.begin() + 1, placed.end(), same);
    return found == placed.end() ? 0 : static_cast<int>(found - placed.begin());
}

bool RTPCItem::RemoveNormalizePointPos(int index) {
    auto keys = animationCurve.Keys();
    // With three keys, only position 1 can go. The size is signed, so an empty curve compares with
    // -1 and refuses every position.
    if (index <= 0 || index >= std::ssize(keys) - 1) return false;
    keys.erase(keys.begin() + index);
    SetKeys(std::move(keys));
    return true;
}

RTPCItem RTPCItem::Clone() const {
    RTPCItem copy;
    engine::FieldTableOf<RTPCItem>().Copy(this, &copy);
    return copy;
}

void RTPCItem::SetKeys(std::vector<engine::Keyframe> keys) {
    // Change the keys through here: replacing the curve alone would leave GetValue answering with
    // the old curve's result until the axis moves.
    animationCurve = engine::Curve(std::move(keys));
    _lastXAxisValue.reset();
}

float& RTPCItem::CacheOf(const CurveYAxisType& kind) const {
    // The order is that of the kinds' numbers, 0 for the delay to 6 for the volume, and not that
    // of the members' declarations.
    float* const slots[] = {&_cacheDelay,         &_cachePriority, &_cacheSpeakerPanning, &_cacheHighPassFilter,
                            &_cacheLowPassFilter, &_cacheGetPitch, &_cacheVolume};
    // Only a kind of the table gets this far.
    return *slots[kind.index];
}

void RTPCBox::Describe(engine::Fields<RTPCBox>& fields) {
    fields.Add("curveDataList", &RTPCBox::curveDataList).Add("curColorIndex", &RTPCBox::curColorIndex);
}

float RTPCBox::GetValue(const CurveYAxisType& kind) const {
    float sum = 0;
    for (const RTPCItem& item : curveDataList) sum += item.GetValue(kind);
    return sum;
}

RTPCItem& RTPCBox::CreateCurveData() {
    RTPCItem& item = curveDataList.emplace_back();
    // The index moves on before it is used, so the first items of a new box get colors 1, 2 and
    // then 0.
    item.colorIndex = curColorIndex = (curColorIndex + 1) % ColorCount;
    return item;
}

RTPCItem* RTPCBox::GetDataItemByIndex(int index) {
    return HasIndex(curveDataList, index) ? &curveDataList[index] : nullptr;
}

bool RTPCBox::TryGetOrCreateItem(int index, RTPCItem*& item) {
    item = index == std::ssize(curveDataList) ? &CreateCurveData() : GetDataItemByIndex(index);
    return item != nullptr;
}

void RTPCBox::RemoveItems(std::vector<int>& indexes) {
    // Erasing from the back keeps the lower positions valid: for 3 and 1, item 3 goes first and 1
    // hasn't moved. The positions must differ, since a repeated one would also take the item that
    // moved into its place.
    std::ranges::sort(indexes);
    for (const int index : std::views::reverse(indexes)) {
        if (HasIndex(curveDataList, index)) curveDataList.erase(curveDataList.begin() + index);
    }
}

bool RTPCBox::TryPasteItems(std::span<const int> indexes, std::vector<int>& result) {
    result.clear();
    for (const int index : indexes) {
        if (!HasIndex(curveDataList, index)) continue;
        result.push_back(static_cast<int>(curveDataList.size()));
        // Clone finishes a separate copy before the list grows, so the item copied from may move.
        // With two items, pasting 0 and 1 gives positions 2 and 3.
        curveDataList.push_back(curveDataList[index].Clone());
    }
    return !result.empty();
}

}  // namespace OVLibrarySound

#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/motion/curve.hpp"
#include "sound/model/containers/container_type.hpp"
#include "sound/model/syncs/rtpc_axis.hpp"

namespace OVLibrarySound {

/// A property that a curve can move, with the offsets that the curve's 0 and 1 stand for.
struct CurveYAxisType {
    CurveYAxisType(const CurveYAxisType&) = default;
    CurveYAxisType& operator=(const CurveYAxisType&) = default;

    /// Every kind made, in the order they were made; lookups by number walk it. It comes first, so that the kinds
    /// below can join it as they are made.
    static std::vector<const CurveYAxisType*> cacheList;
    static const CurveYAxisType None;
    static const CurveYAxisType InitialDelay;
    static const CurveYAxisType Priority;
    static const CurveYAxisType SpeakerPanning;
    static const CurveYAxisType HighPassFilter;
    static const CurveYAxisType LowPassFilter;
    static const CurveYAxisType Pitch;
    static const CurveYAxisType Volume;

    /// `None` for a number that is no kind.
    static const CurveYAxisType& ConvertToCurveYAxisType(int index);
    /// All but `None`, as the authoring tool's menu lists them.
    static std::span<const CurveYAxisType* const> MenuItems();
    /// Adds those kinds to a menu by their names, through `addItem`; choosing one hands it to `clickCallBack`.
    static void FillGenericMenu(const std::function<void(std::string_view, std::function<void()>)>& addItem,
                                const std::function<void(const CurveYAxisType&)>& clickCallBack);
    static const CurveYAxisType& KindOf(SoundProperty property);

    float NormalizeToValue(float normalized) const { return engine::Lerp(minValue, maxValue, normalized); }
    /// The first and the last point of a new curve.
    engine::Vec2 GetNormalizeDefaultYExtremum() const;
    bool operator==(const CurveYAxisType& other) const { return index == other.index; }

    std::string_view EditorShowName;
    int index;
    float minValue;
    float maxValue;
    float defaultMin;
    float defaultMax;

private:
    /// Also joins `cacheList`. Only the kinds above are made, once, so that the list never holds one that is gone.
    CurveYAxisType(std::string_view editorShowName, int index, float minValue, float maxValue, float defaultMin,
                   float defaultMax);
};

/// The offset of each kind by its own name, for a type that answers `GetValue(kind)`.
template <class Self>
class OffsetsByKind {
public:
    float GetDelay() const { return Of(CurveYAxisType::InitialDelay); }
    float GetPriority() const { return Of(CurveYAxisType::Priority); }
    float GetSpeakerPanning() const { return Of(CurveYAxisType::SpeakerPanning); }
    float GetHighPassFilter() const { return Of(CurveYAxisType::HighPassFilter); }
    float GetLowPassFilter() const { return Of(CurveYAxisType::LowPassFilter); }
    float GetPitch() const { return Of(CurveYAxisType::Pitch); }
    float GetVolume() const { return Of(CurveYAxisType::Volume); }

private:
    float Of(const CurveYAxisType& kind) const { return static_cast<const Self&>(*this).GetValue(kind); }
};

/// A curve, from 0 to 1 both ways, through which a game parameter moves one property.
class RTPCItem : public OffsetsByKind<RTPCItem> {
public:
    static void Describe(engine::Fields<RTPCItem>& fields);

    /// The offset for that kind: 0 unless it is the item's own, and there is a curve and a parameter. Panning comes
    /// out from -1 to 1.
    float GetValue(const CurveYAxisType& kind) const;
    /// Looked up until it is found, and then kept.
    std::shared_ptr<RTPCXAxis> CurveXAxis() const;
    /// Looked up anew; null when the parameter is gone.
    std::shared_ptr<RTPCXAxis> GetCurveXAxis() const;
    const engine::Curve& GetAnimationCurve() const { return animationCurve; }
    const std::string& NoteUniqueID() const { return notesUniqueID; }
    void SetNoteUniqueID(std::string id) { notesUniqueID = std::move(id); }
    bool IsCheck() const { return _isCheck != 0; }
    void SetIsCheck(bool check) { _isCheck = check ? 1 : 0; }
    float Evaluate(float time) const { return animationCurve.Evaluate(time); }
    float EvaluateByCurXAxis() const;

    const CurveYAxisType& GetCurveYAxisType() const { return CurveYAxisType::ConvertToCurveYAxisType(rtpcYAxisType); }
    std::string GetXAxisName() const;
    engine::Color Color() const;
    bool IsInit() const { return !animationCurve.Keys().empty(); }
    bool IsCanSelect() const { return IsInit(); }
    /// Whether both the parameter and the property have been chosen.
    bool IsBoth() const;

    /// These two give it the default curve once it has both.
    void SetXUniqueID(std::string id);
    void SetYType(const CurveYAxisType& kind);
    void InitCurve();
    void InitCurveIfNeed();
    /// Adds a point on the curve; false without a curve.
    bool AddNormalizePos(float key);
    /// Answers the new point's position; 0 without a curve.
    int AddNormalizePos(engine::Vec2 pos, bool isCreate = false);
    /// The two ends can't be removed.
    bool RemoveNormalizePointPos(int index);
    RTPCItem Clone() const;

    std::string xAxisUniqueID;
    /// The `index` of the kind it moves; a number that is no kind moves none.
    int rtpcYAxisType = -1;
    std::string notesUniqueID;
    engine::Curve animationCurve;
    int colorIndex = 0;
    /// 1 while the authoring tool has it selected, else 0.
    int _isCheck = 0;

private:
    void SetKeys(std::vector<engine::Keyframe> keys);

    /// The slot of the kind's last value.
    float& CacheOf(const CurveYAxisType& kind) const;

    mutable std::shared_ptr<RTPCXAxis> _iCurveXAxis;
    /// The axis value at which the kind's slot was last filled; nothing until then, and again after an edit.
    mutable std::optional<float> _lastXAxisValue;
    // An item answers for its own kind only, so only one of these is ever filled.
    mutable float _cacheDelay = 0;
    mutable float _cachePriority = 0;
    mutable float _cacheSpeakerPanning = 0;
    mutable float _cacheHighPassFilter = 0;
    mutable float _cacheLowPassFilter = 0;
    mutable float _cacheVolume = 0;
    mutable float _cacheGetPitch = 0;
};

/// The curves of one container. Those for the same property add up.
class RTPCBox : public OffsetsByKind<RTPCBox> {
public:
    static constexpr engine::Color colorArray[] = {
        {1, 0, 0, 1}, {0.6627f, 0.2705f, 0.2705f, 1}, {0.8316f, 0.6431f, 0.467f, 1}};

    static void Describe(engine::Fields<RTPCBox>& fields);

    float GetValue(const CurveYAxisType& kind) const;
    bool HasRTPC() const { return !curveDataList.empty(); }
    int Count() const { return static_cast<int>(curveDataList.size()); }
    std::vector<RTPCItem>& DataList() { return curveDataList; }
    static void InitCurveIfNeed(RTPCItem& item) { item.InitCurveIfNeed(); }

    RTPCItem& CreateCurveData();
    RTPCItem* GetDataItemByIndex(int index);
    /// The position just past the end makes a new one; false, and null, outside the list and past that.
    bool TryGetOrCreateItem(int index, RTPCItem*& item);
    /// Sorts the positions given, lowest first, and removes from the highest to the lowest.
    void RemoveItems(std::vector<int>& indexes);
    /// Appends copies, and gives their positions; whether there was any.
    bool TryPasteItems(std::span<const int> indexes, std::vector<int>& result);

    std::vector<RTPCItem> curveDataList;

private:
    int curColorIndex = 0;
};

}  // namespace OVLibrarySound

#pragma once

namespace OVLibrarySound {

/// A value in effect, and the one to go back to.
template <class T>
class UndoBasicData {
public:
    const T& SrcValue() const { return mSrcValue; }
    const T& VaryValue() const { return mVaryValue; }

    void Init(const T& defaultValue) { SetAllValue(defaultValue); }
    void SetAllValue(const T& value) { mSrcValue = mVaryValue = value; }
    void SetVaryValue(const T& value) { mVaryValue = value; }
    void SetSrcValue(const T& value) { mSrcValue = value; }
    void SetVaryToSrc() { mSrcValue = mVaryValue; }
    void ResetValue() { mVaryValue = mSrcValue; }

private:
    T mSrcValue{};
    T mVaryValue{};
};

}  // namespace OVLibrarySound

#pragma once

namespace OVLibrarySound {

/// A value in effect, and the one to go back to.
template <class T>
class UndoBasicData {
public:
    const T& SrcValue() const { return source; }
    const T& VaryValue() const { return varying; }

    void Init(const T& defaultValue) { SetAllValue(defaultValue); }
    void SetAllValue(const T& value) { source = varying = value; }
    void SetVaryValue(const T& value) { varying = value; }
    void SetSrcValue(const T& value) { source = value; }
    void SetVaryToSrc() { source = varying; }
    void ResetValue() { varying = source; }

private:
    T source{};
    T varying{};
};

}  // namespace OVLibrarySound

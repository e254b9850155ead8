#pragma once

#include "engine/canvas/ui_component.hpp"

namespace engine {

/// Fades everything at and below its object, or lets pointers through it. Nested groups multiply.
class CanvasGroup final : public UiComponent {
public:
    static void Describe(Fields<CanvasGroup>& fields);

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Clamp01(value); }
    bool BlocksHits() const { return blocksHits; }
    void SetBlocksHits(bool value) { blocksHits = value; }

    /// With the groups above it, as of the last draw order.
    float CombinedAlpha() const { return outer ? alpha * outer->CombinedAlpha() : alpha; }
    bool CombinedBlocksHits() const { return blocksHits && (!outer || outer->CombinedBlocksHits()); }

private:
    void PassDown(UiEntry& entry) override;

    float alpha = 1;
    bool blocksHits = true;
    Ref<CanvasGroup> outer;
};

}  // namespace engine

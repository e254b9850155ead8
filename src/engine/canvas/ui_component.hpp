#pragma once

#include "engine/canvas/ui_rect.hpp"

namespace engine {

struct UiEntry;

/// The base of the canvas's components: something that works on its object's rectangle. A subclass that overrides a
/// life-cycle callback calls its base's.
class UiComponent : public Component {
public:
    /// Added when the object has none.
    UiRect& GetRect() const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    /// The rectangle's size or pivot changed.
    virtual void OnResized() {}
    /// Writes into the entry what this component means for the graphics at and below its object.
    virtual void PassDown(UiEntry& /*entry*/) {}

    /// Sets a field that the layout depends on.
    template <class T>
    void SetForLayout(T& field, const T& value) {
        if (std::exchange(field, value) != value) RequestLayout();
    }
    void RequestLayout() const;

private:
    friend class UiRect;
    friend class DrawOrder;

    mutable Ref<UiRect> rect;
};

}  // namespace engine

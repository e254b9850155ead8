#pragma once

#include "engine/canvas/layout.hpp"
#include "engine/canvas/ui_component.hpp"

namespace engine {

/// Overrules the sizes that its object asks of a layout. A negative number leaves that one as it is.
class LayoutElement final : public UiComponent {
public:
    static void Describe(Fields<LayoutElement>& fields);

    /// The parent's group passes the object over.
    bool IgnoresLayout() const { return ignoreLayout; }
    void SetIgnoreLayout(bool value) { SetForLayout(ignoreLayout, value); }
    void SetMin(Vec2 value) { SetForLayout(min, value); }

    void Overrule(Axis axis, LayoutSizes& sizes) const;

private:
    Vec2 min{-1};
    Vec2 preferred{-1};
    Vec2 flexible{-1};
    bool ignoreLayout = false;
};

}  // namespace engine

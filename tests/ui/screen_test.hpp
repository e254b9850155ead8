/*
 * Lets a test handle a panel as a player would: Open brings it up, Shown finds an object in it,
 * and TextOf and Tap build on Shown to read a text or press on the screen.
 */
#pragma once

#include "engine/canvas/canvas.hpp"
#include "engine/canvas/text.hpp"
#include "engine/platform/input.hpp"
#include "game/economy/user_system.hpp"
#include "ui/core/ui_mgr.hpp"
#include "ui/game_test.hpp"

namespace torvane {

/// The game on its first map, with the means to open, read and tap its screens.
class ScreenTest : public GameTest {
protected:
    void SetUp() override { EnterMap(); }

    template <class Panel>
    engine::Ref<Panel> Open(std::any data = {}) {
        const auto panel = UIMgr::Instance().Open<Panel>(std::move(data));
        TickFor(0.4f);
        return panel;
    }

    /// The first active object of that name, or that shows that text.
    static engine::SceneObject& Shown(const engine::Component& panel, std::string_view name) {
        engine::SceneObject* found = nullptr;
        panel.Owner().Search(engine::Inactive::Skip, [&](engine::SceneObject& object) {
            const auto* text = object.GetComponent<engine::Text>();
            if (object.Name() == name || (text && text->GetText() == name)) found = &object;
            return found != nullptr;
        });
        // With no match the empty reference throws std::logic_error here, so TextOf and Tap fail
        // at the lookup. Tests also use this to show that an object is absent.
        return *engine::Ref(found);
    }

    static std::string TextOf(const engine::Component& panel, std::string_view name) {
        return Shown(panel, name).GetComponentInChildren<engine::Text>()->GetText();
    }

    // Presses the middle of the rectangle through the input instead of calling a button, so the
    // tap takes the same way as a finger's.
    void Tap(const engine::Component& panel, std::string_view name) {
        const engine::Vec2 center = engine::ScreenRectOf(Shown(panel, name).Require<engine::UiRect>()).Center();
        engine::Input().Press(center);
        engine::Input().Release(center);
        Tick(3);
    }

    // A reference to the live data, so assigning through it changes the running game.
    static UserDataS& Balances() { return Torvane::Interface().GetSystem<UserSystem>()->UserData(); }
};

}  // namespace torvane

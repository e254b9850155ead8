#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/canvas/text.hpp"
#include "engine/core/listeners.hpp"

namespace torvane {

/// Something that the host tells or asks the player.
struct HostQuestion {
    std::string title;
    std::string message;
    /// Without it, there is only a button to acknowledge the message, and the answer is always yes.
    bool canDecline = true;
    std::function<void(bool yes)> onAnswer;
};

/// Shows one question, over all of the game, and takes every tap until it is answered.
class HostDialog final : public engine::Component {
public:
    static void Describe(engine::Fields<HostDialog>& fields);

    void Show(const HostQuestion& question);

    engine::Listeners<bool> answered;

private:
    void OnClickYes() { answered.Send(true); }
    void OnClickNo() { answered.Send(false); }

    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> message;
    engine::Ref<engine::SceneObject> btnYes;
    engine::Ref<engine::SceneObject> btnNo;
};

/// Puts the host's questions to the player one after another. Each gets exactly one answer.
class HostDialogs final : public engine::Referable {
public:
    void Ask(HostQuestion question);
    bool IsOpen() const { return !questions.empty(); }
    /// Closes the one that is shown, as the back key does.
    void Decline() { Answer(false); }

private:
    void ShowFirst();
    void Answer(bool yes);

    std::deque<HostQuestion> questions;
    engine::Ref<engine::SceneObject> shown;
};

}  // namespace torvane

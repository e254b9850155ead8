/*
 * Keeps the host's questions in a queue whose front is the one on screen. `Ask` adds to the back,
 * a button or `Decline` leads to `Answer`, and that closes the dialog, shows the next question and
 * then calls back whoever asked.
 */
#include "desktop/host/host_dialogs.hpp"

#include "desktop/host/host_settings.hpp"
#include "engine/platform/input.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/destruction.hpp"
#include "framework/core/extensions.hpp"

namespace torvane {
namespace {

constexpr std::string_view DialogTemplate = "UI/Host/HostDialog";

const engine::RegisterComponents<HostDialog> registration;

}  // namespace

void HostDialog::Describe(engine::Fields<HostDialog>& fields) {
    fields.Add("title", &HostDialog::title)
        .Add("message", &HostDialog::message)
        .Add("btnYes", &HostDialog::btnYes)
        .Add("btnNo", &HostDialog::btnNo);
    fields.Handler("OnClickYes", &HostDialog::OnClickYes).Handler("OnClickNo", &HostDialog::OnClickNo);
}

void HostDialog::Show(const HostQuestion& question) {
    const HostTexts& texts = HostSettings::Instance().Texts();
    title->SetText(question.title);
    message->SetText(question.message);
    // The same button serves as "yes" for a question and as "ok" for a mere message.
    btnYes->GetComponentInChildren<engine::Text>()->SetText(question.canDecline ? texts.yes : texts.ok);
    btnNo->GetComponentInChildren<engine::Text>()->SetText(texts.no);
    btnNo->SetActive(question.canDecline);
}

void HostDialogs::Ask(HostQuestion question) {
    questions.push_back(std::move(question));
    if (!shown) ShowFirst();
}

void HostDialogs::ShowFirst() {
    const auto dialogTemplate = engine::Resources().Load<engine::ObjectTemplate>(DialogTemplate);
    if (!dialogTemplate) throw std::runtime_error("the game's content has no dialog for the desktop host");
    shown = Velmora::KeepAcrossScenes(dialogTemplate->Instantiate());
    auto& dialog = shown->Require<HostDialog>();
    dialog.Show(questions.front());
    dialog.answered.Add({this, &HostDialogs::Answer});
    // A drag that is under way mustn't go on behind the dialog.
    engine::Input().Interrupt();
}

void HostDialogs::Answer(bool yes) {
    // With nothing shown the queue may be empty, and `front` on an empty deque is undefined.
    if (!shown) return;
    shown->SetActive(false);
    engine::Destroy(*std::exchange(shown, nullptr));
    // The question leaves the queue before its callback runs, so the callback may itself call
    // `Ask`. What it asks then comes after those already waiting.
    const HostQuestion question = std::move(questions.front());
    questions.pop_front();
    if (IsOpen()) ShowFirst();
    // Declining a message that has only one button still counts as a yes.
    question.onAnswer(yes || !question.canDecline);
}

}  // namespace torvane

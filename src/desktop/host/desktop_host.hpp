#pragma once

#include "desktop/host/simulated_store.hpp"

namespace torvane {

/// Stands in for the application that hosts the game on a phone. It has dialogs and a simulated store, but no ads, no
/// notifications and no camera; requests for what it lacks are accepted and dropped, or answered with a no. Nothing
/// that it is sent leaves the process.
class DesktopHost final : public ORVIK::HostApplication {
public:
    void android_callaction_void(int action, std::string_view param) override;
    void android_callaction_void_callback(int action, int tag, std::string_view param) override;
    std::string android_callaction_retstring(int action, std::string_view param) override;
    std::string android_call_action_return_string(int action, std::string_view param) override;
    void android_call_action_void(int /*action*/, std::string_view /*param*/) override {}
    std::shared_ptr<ORVIK::IabHelper> getIabHelper() override { return store; }

private:
    void AskDialog(int action, int tag, std::string_view param);
    /// The layout is {"title": …, "message": …}, and the one button answers yes.
    void AskCustomYes(int tag, std::string_view json);
    void OnBackKey();

    HostMessages messages;
    HostDialogs dialogs;
    std::shared_ptr<SimulatedStore> store = std::make_shared<SimulatedStore>(messages, dialogs);
};

}  // namespace torvane

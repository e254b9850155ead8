#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "native/i_native.hpp"
#include "native/native_action.hpp"
#include "native/native_events.hpp"

namespace ORVIK {

/// What every service of the bridge stands on: the three ways down to the host, the notices, and the start.
class NativeCore : public INative, public NativeEvents {
public:
    ~NativeCore() override = default;

    void CallAction_Void(int actiontype, std::string_view param = {}) override = 0;
    /// One callback waits for each code; a later one replaces it.
    void CallAction_Void_Callback(int actiontype, int callbackTag, std::string_view param,
                                  NativeCallback callbackDelegate) override = 0;
    std::string CallAction_Retstr(int actiontype, std::string_view param = {}) override = 0;

    /// Call it once at launch, before any request for an ad.
    void Start() override;
    /// True for the whole of the first run.
    bool IsFirstRunAfterInstall() const override;
    void QuitApplication() const override;

protected:
    /// How a boolean travels down.
    static std::string_view Flag(bool value) { return value ? "1" : "0"; }

    bool AnswersYes(int actiontype, std::string_view param = {});
    /// Before the start, logs the mistake, quits and answers false.
    bool RequireStarted() const;

private:
    bool s_started = false;
};

}  // namespace ORVIK

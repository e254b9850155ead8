#pragma once

#include "base/net/host_services.hpp"

namespace support {

/// A host application for the tests below the native bridge. It keeps the last action that it was asked for.
struct FixedHost final : ORVIK::IHostServices {
    std::string GetChannelName() override { return channel; }
    std::string GetDeviceUID() override { return "device7"; }
    ORVIK::OVLanguage GetOVSystemLanguage() override { return ORVIK::OVLanguage::ChineseSimplified; }

    void CallAction_Void_Callback(int action, int, const std::string&, ReplyCallback callback) override {
        lastAction = action;
        reply = std::move(callback);
    }

    std::string channel = "GOOGLE_PLAY";
    int lastAction = 0;
    ReplyCallback reply;
};

}  // namespace support

#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/settings/language.hpp"

namespace ORVIK {

/// What the layers below the native bridge need of the host application. The bridge supplies it at start-up.
class IHostServices {
public:
    using ReplyCallback = std::function<void(int tag, const std::string& value)>;

    virtual ~IHostServices() = default;

    virtual std::string GetChannelName() = 0;
    virtual std::string GetDeviceUID() = 0;
    virtual OVLanguage GetOVSystemLanguage() = 0;
    virtual void CallAction_Void_Callback(int action, int callbackTag, const std::string& param,
                                          ReplyCallback callback) = 0;
};

/// Throws when none has been supplied.
IHostServices& HostServices();
void SetHostServices(std::shared_ptr<IHostServices> services);

}  // namespace ORVIK

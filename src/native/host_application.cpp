/*
 * Keeps the host in one global shared pointer; `Host()` only lends it, so fetch it again after
 * `SetHost`.
 */
#include "native/host_application.hpp"

#include "engine/core/global.hpp"

namespace ORVIK {

HostApplication* Host() {
    return engine::Global<std::shared_ptr<HostApplication>>().get();
}

void SetHost(std::shared_ptr<HostApplication> host) {
    engine::Global<std::shared_ptr<HostApplication>>() = std::move(host);
}

}  // namespace ORVIK

#include "base/net/host_services.hpp"

#include <stdexcept>

#include "engine/core/global.hpp"

namespace ORVIK {

IHostServices& HostServices() {
    const auto& services = engine::Global<std::shared_ptr<IHostServices>>();
    if (!services) throw std::logic_error("the native bridge has not supplied the host's services");
    return *services;
}

void SetHostServices(std::shared_ptr<IHostServices> services) {
    engine::Global<std::shared_ptr<IHostServices>>() = std::move(services);
}

}  // namespace ORVIK

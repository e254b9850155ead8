/*
 * Keeps members under the addresses of their ClassInfo objects; registering a class or key that is
 * taken already returns the earlier instance instead of the new one.
 */
#include "framework/core/ioc_container.hpp"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "engine/core/type_name.hpp"

namespace Velmora {

Member& IOCContainer::Register(const ClassInfo& key, const ClassInfo& concrete,
                               const std::shared_ptr<Member>& instance) {
    if (!instance) throw std::invalid_argument("can't register nothing as " + engine::FullTypeName(key.type));

    const std::shared_ptr<Member>* earlier = mInstances.TryGetValue(&key);
    if (!earlier) earlier = mInstances.TryGetValue(&concrete);
    const std::shared_ptr<Member> kept = earlier ? *earlier : instance;

    // The key only steers the search above and isn't stored itself, so a later lookup finds it
    // only if it is the concrete class or one of these interfaces. An interface that led to
    // another member is moved to this one.
    for (const ClassInfo* implemented : concrete.interfaces) mInstances.Set(implemented, kept);
    if (earlier) {
        engine::LogInfo(fmt::format("Already registered type:{} with {}", engine::FullTypeName(key.type),
                                    engine::FullTypeName(concrete.type)));
    } else {
        mInstances.Set(&concrete, kept);
    }
    return *kept;
}

Member* IOCContainer::Get(const ClassInfo& key) const {
    const std::shared_ptr<Member>* found = mInstances.TryGetValue(&key);
    return found ? found->get() : nullptr;
}

void IOCContainer::LogMissing(const std::type_info& type) {
    engine::LogError(fmt::format("Get {} from container failed", engine::FullTypeName(type)));
}

}  // namespace Velmora

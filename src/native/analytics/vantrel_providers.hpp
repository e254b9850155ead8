#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <variant>

#include <tsl/ordered_map.h>

#include "engine/core/global.hpp"
#include "engine/core/log.hpp"
#include "engine/core/type_name.hpp"

namespace ORVIK {

using VantrelValue = std::variant<std::nullptr_t, bool, std::int64_t, double, std::string>;
using VantrelValues = tsl::ordered_map<std::string, VantrelValue>;
using VantrelProvider = std::function<VantrelValue()>;
using VantrelProviders = tsl::ordered_map<std::string, VantrelProvider>;

/// The functions through which the game adds values of its own, by name and in the order of adding.
template <class Registry>
class VantrelCustomDelegate {
public:
    /// Made once, even when it is first asked for on two threads at once.
    static Registry& Instance() {
        static std::mutex creation;
        const std::scoped_lock lock(creation);
        return engine::Global<Registry>();
    }

    void SetDelegate(const std::string& key, VantrelProvider func) { CustomDelegates[key] = std::move(func); }
    void RemoveDelegate(const std::string& key) { CustomDelegates.erase(key); }

    /// A missing one is logged.
    VantrelProvider GetDelegate(const std::string& key) const {
        if (const auto found = CustomDelegates.find(key); found != CustomDelegates.end()) return found->second;
        engine::LogInfo(engine::TypeName<Registry>() + " not found: " + key + ", 需要新增一个实现");
        return nullptr;
    }

    VantrelProviders CustomDelegates;
};

/// The extra properties of every event.
class VantrelEventParamCustomDelegate final : public VantrelCustomDelegate<VantrelEventParamCustomDelegate> {};
/// For the "$props" of derived events.
class VantrelEventPropsCustomDelegate final : public VantrelCustomDelegate<VantrelEventPropsCustomDelegate> {};
/// For the envelope.
class VantrelMessageCustomDelegate final : public VantrelCustomDelegate<VantrelMessageCustomDelegate> {};

enum class EnumVantrelCustomizeType { EventParam, EventProps, MessageParam };

/// Offers the game's providers of one kind to the partner's sender.
struct VantrelCustomizeEvent {
    EnumVantrelCustomizeType CustomizeType = EnumVantrelCustomizeType::EventParam;
    VantrelProviders ValueSetters;
};

/// Marks the model that sends those events.
class IVantrelCustomModel {
public:
    virtual ~IVantrelCustomModel() = default;
};

}  // namespace ORVIK

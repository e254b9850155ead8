/*
 * Lends out buffs from a queue per type and takes spent ones back. `GetBuff` opens a type's queue
 * on first request, and `ReleaseBuff` relies on that queue being there.
 */
#include "battle/entities/buff_system.hpp"

#include <stdexcept>

namespace torvane {

std::unique_ptr<Buff> BuffSystem::CreateBuff(BuffType buffType) {
    if (buffType != BuffType::Slow) throw std::invalid_argument("buffType");
    return std::make_unique<SlowBuff>();
}

std::unique_ptr<Buff> BuffSystem::GetBuff(BuffType buffType) {
    if (const auto pooled = _buffPool.find(buffType); pooled != _buffPool.end()) {
        auto& spares = pooled->second;
        if (spares.empty()) return CreateBuff(buffType);
        // A reused buff still has the time and strength of its last use, so the caller must run
        // `InitBuff`.
        std::unique_ptr<Buff> buff = std::move(spares.front());
        spares.pop_front();
        return buff;
    }
    // A type without a class throws here, before it gets a pool.
    std::unique_ptr<Buff> buff = CreateBuff(buffType);
    _buffPool.try_emplace(buffType);
    return buff;
}

void BuffSystem::ReleaseBuff(std::unique_ptr<Buff> buff) {
    const auto spares = _buffPool.find(buff->Type());
    if (spares != _buffPool.end()) spares->second.push_back(std::move(buff));
}

}  // namespace torvane

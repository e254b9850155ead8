/*
 * Keeps an entity's buffs in one list per type, sorted when one is added, and lets the front one
 * act while all count down. Buffs are borrowed from the shared pool and given back by command.
 */
#include "battle/entities/entity_buff_controller.hpp"

#include "battle/entities/buff_system.hpp"
#include "battle/entities/thinking_entity.hpp"

namespace torvane {

void EntityBuffController::AddBuff(BuffType buffType, float duringTime, float value) {
    auto& held = _buffsDic[buffType];
    // A type that cannot stack keeps the buff it has: the new one is dropped and does not renew
    // the time.
    if (!held.empty() && !held.front()->CanAdditional()) return;
    held.emplace_back(SendCommand(AcquireBuffCommand(buffType)))->InitBuff(duringTime, value);

    const std::string_view type = engine::EnumName(buffType);
    if (held.size() > 1) {
        const Buff::Comparer compare = held.front()->GetComparer();
        std::ranges::stable_sort(
            held, [compare](const auto& first, const auto& second) { return compare(first.get(), second.get()) < 0; });
        for (const auto& buff : held) Log(fmt::format("排序后得 {}  OrderValue {}", type, buff->comparerAndUseValue));
    }
    Log(fmt::format(" {} 加入了新Buff {} 总数 {}  DuringTime{}  OtherValue {} ", _entity.Owner().Name(), type,
                    held.size(), duringTime, value));
}

void EntityBuffController::ApplyBuff() {
    for (auto& [type, held] : _buffsDic) {
        // Running from the back keeps an erase from shifting entries still to be visited.
        for (std::size_t i = held.size(); i-- > 0;) {
            if (i == 0) {
                held[i]->Apply(_entity);
                UpdateBuffEffect(type);
            }
            if (held[i]->UpdateTime()) continue;
            // Spent weaker buffs are gone by now, so a size of 1 means that nothing follows.
            // Otherwise the next in line takes over in the next tick.
            if (held.size() == 1) held[i]->Exist(_entity);
            SendCommand(ReleaseBuffCommand(std::move(held[i])));
            held.erase(held.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void EntityBuffController::ClearBuff() {
    for (auto& [type, held] : _buffsDic) {
        // A list stays in the map after its last buff ran out, so it can be empty here.
        if (!held.empty()) held.front()->Exist(_entity);
        for (auto& buff : held) SendCommand(ReleaseBuffCommand(std::move(buff)));
    }
    _buffsDic.clear();
}

void EntityBuffController::UpdateBuffEffect(BuffType buffType) {
    // No buff has an effect object yet that would have to follow it.
    static_cast<void>(_buffEffectDic.find(buffType));
}

}  // namespace torvane

#pragma once

#include <deque>
#include <map>
#include <memory>

#include "battle/entities/buff.hpp"
#include "framework/core/command.hpp"
#include "framework/core/members.hpp"

namespace torvane {

/// Keeps spent buffs for reuse, across battles.
class BuffSystem final : public Velmora::AbstractSystem {
public:
    /// Throws for a type that has no class.
    static std::unique_ptr<Buff> CreateBuff(BuffType buffType);

    std::unique_ptr<Buff> GetBuff(BuffType buffType);
    /// One of a type that was never asked for is dropped.
    void ReleaseBuff(std::unique_ptr<Buff> buff);

private:
    void OnInit() override {}

    std::map<BuffType, std::deque<std::unique_ptr<Buff>>> _buffPool;
};

class AcquireBuffCommand final : public Velmora::AbstractCommand<std::unique_ptr<Buff>> {
public:
    explicit AcquireBuffCommand(BuffType buffType) : _buffType(buffType) {}

private:
    std::unique_ptr<Buff> OnExecute() override { return GetSystem<BuffSystem>()->GetBuff(_buffType); }

    BuffType _buffType;
};

class ReleaseBuffCommand final : public Velmora::AbstractCommand<> {
public:
    explicit ReleaseBuffCommand(std::unique_ptr<Buff> buff) : _buff(std::move(buff)) {}

private:
    void OnExecute() override { GetSystem<BuffSystem>()->ReleaseBuff(std::move(_buff)); }

    std::unique_ptr<Buff> _buff;
};

}  // namespace torvane

#pragma once

namespace torvane {

class ThinkingEntity;

enum class BuffType { None, Slow, Recover };

/// An effect that an entity is under for a while.
class Buff {
public:
    /// Below 0 when the first goes before the second, above 0 when after, and 0 when either may go first.
    using Comparer = int (*)(const Buff* first, const Buff* second);

    virtual ~Buff() = default;

    virtual BuffType Type() const { return BuffType::None; }
    virtual void InitBuff(float seconds, float value);
    /// Counts down by a frame; false when it has run out.
    virtual bool UpdateTime() = 0;
    virtual void Apply(ThinkingEntity& entity) const = 0;
    /// Undoes `Apply`.
    virtual void Exist(ThinkingEntity& entity) const = 0;
    /// Whether an entity can hold several of its type. Such a type needs a comparer.
    virtual bool CanAdditional() const { return false; }
    virtual Comparer GetComparer() const { return nullptr; }

    float duringTime = 0;
    /// Its strength.
    float comparerAndUseValue = 0;
};

/// The stronger first; a missing buff ties with anything.
int CompareSlowBuff(const Buff* first, const Buff* second);

/// Takes a share off the pace of both walking and animation, and so delays blows too.
class SlowBuff final : public Buff {
public:
    BuffType Type() const override { return BuffType::Slow; }
    void InitBuff(float seconds, float percent) override;
    bool UpdateTime() override;
    void Apply(ThinkingEntity& entity) const override;
    void Exist(ThinkingEntity& entity) const override;
    bool CanAdditional() const override { return true; }
    Comparer GetComparer() const override { return s_Comparer; }

private:
    /// The stronger first.
    static const Comparer s_Comparer;
};

}  // namespace torvane

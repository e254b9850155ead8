#pragma once

#include "framework/core/members.hpp"
#include "gamedata/tables/card_tables.hpp"

namespace torvane {

/// Loads the card table ahead of its first use. Nothing registers it: health is worked out by `CharacterModel`, and
/// `HpCalculate` has no effect.
class DataComputationUtility final : public Velmora::IUtility {
public:
    void Init() { CardInfoTemplateByte::LoadDefault(); }
    void HpCalculate(int /*id*/) {}
};

}  // namespace torvane

/*
 * Defines the name of the custom map and registers it to reset with the globals.
 */
#include "base/tables/table_collection.hpp"

#include "engine/core/global.hpp"

namespace ORVIK {

std::string ConfigConstants::customKey;

namespace {
[[maybe_unused]] const bool customKeyResets = engine::ResetsWithGlobals(ConfigConstants::customKey);
}  // namespace

}  // namespace ORVIK

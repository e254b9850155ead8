#include "ui/core/out_glow_effect.hpp"

namespace torvane {
namespace {

const engine::RegisterComponents<OutGlowEffect> registration;

}  // namespace
}  // namespace torvane

#pragma once

#include "engine/core/routine.hpp"

/// The usual waits of routines, in game time.
namespace ORVIK::G {

inline engine::Wait QuarterSeconds() {
    return engine::Seconds(0.25f);
}

inline engine::Wait HalfSeconds() {
    return engine::Seconds(0.5f);
}

inline engine::Wait OneSecond() {
    return engine::Seconds(1);
}

inline engine::Wait TwoSeconds() {
    return engine::Seconds(2);
}

inline engine::Wait ThreeSeconds() {
    return engine::Seconds(3);
}

inline engine::Wait FiveSeconds() {
    return engine::Seconds(5);
}

inline engine::Wait TenSeconds() {
    return engine::Seconds(10);
}

}  // namespace ORVIK::G

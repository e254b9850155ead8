#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/field_codecs.hpp"

namespace engine {

/// How far a bone is from where it rests. Poses are blended and layered by plain arithmetic.
struct BonePose {
    Vec3 offset{0};
    /// Euler angles.
    Vec3 turn{0};
    /// Added to a scale factor of 1.
    Vec3 growth{0};
};

/// A motion of named objects, counted from where they rest, so that it suits every skeleton with those names.
class AnimationClip final : public Asset {
public:
    static constexpr std::string_view Extension = ".anim";

    /// Each key is [time, x, y, z]; the motion eases from one to the next.
    struct Track {
        static void Describe(Fields<Track>& fields);

        void AddTo(BonePose& pose, float time, float weight) const;

        std::vector<Vec4> position;
        std::vector<Vec4> rotation;
        std::vector<Vec4> scale;
    };

    /// Calls a declared handler on the animator's object.
    struct Event {
        static void Describe(Fields<Event>& fields) {
            fields.Add("time", &Event::time).Add("handler", &Event::handler);
        }

        float time = 0;
        std::string handler;
    };

    static void Describe(Fields<AnimationClip>& fields);
    void Read(const Value& authored);

    /// Where in the clip one is after playing for that long.
    float TimeAfter(float seconds) const;

    float length = 1;
    bool loop = false;
    /// By the name of the object that each one moves.
    std::map<std::string, Track> tracks;
    std::vector<Event> events;
};

}  // namespace engine

/*
 * Places the object anew in each update, from the pose it had when it was created. Nothing adds up
 * in the transform itself, so changes made to it elsewhere are overwritten.
 */
#include "engine/motion/fidget.hpp"

#include <cmath>

#include "engine/core/clock.hpp"

namespace engine {
namespace {

const RegisterComponents<Fidget> registration;

}  // namespace

void Fidget::Describe(Fields<Fidget>& fields) {
    fields.Add("spin", &Fidget::spin)
        .Add("sway", &Fidget::sway)
        .Add("bob", &Fidget::bob)
        .Add("period", &Fidget::period);
}

void Fidget::OnObjectCreated() {
    restPosition = GetTransform().LocalPosition();
    restRotation = GetTransform().LocalRotation();
}

void Fidget::OnUpdate() {
    // Wrapping keeps the angles small, and so precise, however long it runs.
    spun = glm::mod(spun + spin * Time::DeltaTime(), 360.0f);
    // Without a period the phase stays at 0, and so do sway and bob.
    if (period > 0) phase = glm::fract(phase + Time::DeltaTime() / period);
    const float swing = std::sin(glm::two_pi<float>() * phase);
    GetTransform().SetLocalPosition(restPosition + bob * swing);
    GetTransform().SetLocalRotation(restRotation * FromEuler(spun + sway * swing));
}

}  // namespace engine

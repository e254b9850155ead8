#pragma once

/// The loading bar's progress, from 0 to 1.
namespace torvane::LoadingSceneModel {

float Value();
void ResetData();
/// Never moves the bar back: a lower value, from a stage that counts from 0 again, is a share of the way that is left.
void SetValue(float value);

}  // namespace torvane::LoadingSceneModel

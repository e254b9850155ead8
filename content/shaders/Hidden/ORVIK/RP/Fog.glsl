/*---
keywords: [_ENABLE_FAR_FOG, _ENABLE_DEEP_FOG, _ENABLE_VOLUME_FOG, FOG_MAP]
passes: [{blend: Alpha, depthWrite: false, depthTest: Always}]
---*/
#include "full_screen"

#ifndef VERTEX
uniform sampler2D _CameraDepthTexture;
uniform sampler2D _MainTex;
uniform mat4 _ClipToWorldMatrix;
uniform vec3 _CameraWorldPos;
uniform vec3 _CameraForward;
uniform vec4 _FogColor;
uniform float _FogDensity, _FogStart, _FogEnd, _FogDeepStart, _FogDeepEnd, _Time;
uniform vec4 _AreaBoxPositionArray[8];
uniform vec4 _AreaBoxSizeArray[8];
uniform vec3 _NoiseScale;
uniform vec3 _WindDirection;

vec3 WorldAt(float depth) {
    vec4 world = _ClipToWorldMatrix * vec4(vec3(uv, depth) * 2.0 - 1.0, 1.0);
    return world.xyz / world.w;
}

float Ramp(float from, float to, float value) {
    return from == to ? step(from, value) : clamp((value - from) / (to - from), 0.0, 1.0);
}

// How much of the line lies in the boxes.
float LengthInBoxes(vec3 from, vec3 to) {
    vec3 perUnit = 1.0 / (to - from + 1e-6);
    float share = 0.0;
    for (int i = 0; i < 8; ++i) {
        vec3 middle = (_AreaBoxPositionArray[i].xyz - from) * perUnit;
        vec3 reach = abs(_AreaBoxSizeArray[i].xyz * 0.5 * perUnit);
        vec3 enters = max(middle - reach, 0.0);
        vec3 leaves = min(middle + reach, 1.0);
        share += max(min(leaves.x, min(leaves.y, leaves.z)) - max(enters.x, max(enters.y, enters.z)), 0.0);
    }
    return share * distance(from, to);
}

void main() {
    vec3 world = WorldAt(texelFetch(_CameraDepthTexture, ivec2(gl_FragCoord.xy), 0).r);
    float clearness = 1.0;
#ifdef _ENABLE_FAR_FOG
    clearness *= 1.0 - Ramp(_FogStart, _FogEnd, dot(world - _CameraWorldPos, _CameraForward));
#endif
#ifdef _ENABLE_DEEP_FOG
    clearness *= Ramp(_FogDeepStart, _FogDeepEnd, world.y);
#endif
#ifdef _ENABLE_VOLUME_FOG
    clearness *= exp(-0.5 * LengthInBoxes(WorldAt(0.0), world));
#endif
    float fog = (1.0 - clearness) * _FogDensity * _FogColor.a;
#ifdef FOG_MAP
    vec3 drifted = (world - _WindDirection * _Time) * _NoiseScale;
    fog *= textureLod(_MainTex, fract(drifted.xz + drifted.y), 0.0).r;
#endif
    result = vec4(_FogColor.rgb, 1.0) * clamp(fog, 0.0, 1.0);
}
#endif

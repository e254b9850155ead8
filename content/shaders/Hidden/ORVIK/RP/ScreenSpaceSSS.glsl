/*---
passes:
  - {depthWrite: false, depthTest: Always}
  - {depthWrite: false, depthTest: Always}
  - {depthWrite: false, depthTest: Always}
---*/
#include "full_screen"

#ifndef VERTEX
uniform sampler2D _MainTex;
uniform sampler2D _MaskTex;
uniform sampler2D _BlurTex;
uniform float _BlurSize;
uniform float _ScatteringStrength;
uniform vec4 _SSSColor;

void main() {
    result = textureLod(_MainTex, uv, 0.0);
#if PASS < 2
    vec2 reach = (PASS == 0 ? vec2(1.4, 0.0) : vec2(0.0, 1.4)) * _BlurSize / vec2(textureSize(_MainTex, 0));
    result = result * 0.3 + (textureLod(_MainTex, uv - reach, 0.0) + textureLod(_MainTex, uv + reach, 0.0)) * 0.35;
#else
    // The tint says how much of each colour spreads, and a little of what spreads is added as a flush.
    vec4 mask = textureLod(_MaskTex, uv, 0.0);
    vec3 spread = clamp(_SSSColor.rgb * _ScatteringStrength * mask.a, 0.0, 1.0);
    result.rgb = mix(result.rgb, textureLod(_BlurTex, uv, 0.0).rgb * (1.0 + 0.15 * mask.rgb), spread);
#endif
}
#endif

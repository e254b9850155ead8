/*---
passes: [{depthWrite: false, depthTest: Always}, {depthWrite: false, depthTest: Always}]
---*/
#include "camera"
#include "full_screen"

#ifndef VERTEX
uniform sampler2D _MainTex;
uniform sampler2D _GlowTex;
uniform sampler2D _SourceTex;
uniform float _GlowWidth;
uniform float _GlowStrength;

void main() {
#if PASS == 0
    // Points of a sunflower cover a disc evenly.
    const int Taps = 12;
    const float GoldenAngle = 2.39996;
    vec2 reach = 4.0 * _GlowWidth * vec2(_ScreenSize.y * _ScreenSize.z, 1.0);
    result = vec4(0.0);
    for (int i = 0; i < Taps; ++i) {
        float angle = GoldenAngle * float(i);
        vec2 offset = vec2(cos(angle), sin(angle)) * sqrt((float(i) + 0.5) / float(Taps));
        result += textureLod(_MainTex, uv + offset * reach, 0.0) / float(Taps);
    }
#else
    // Just outside a silhouette the blur is at half its strength.
    vec4 glow = textureLod(_GlowTex, uv, 0.0) * 2.0 * _GlowStrength * (1.0 - textureLod(_SourceTex, uv, 0.0).a);
    result = glow + textureLod(_MainTex, uv, 0.0) * (1.0 - min(glow.a, 1.0) * 0.7);
#endif
}
#endif

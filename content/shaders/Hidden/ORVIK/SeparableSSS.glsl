/*---
address: Hidden/ORVIK/Separable SSS
keywords: [SKINNED]
passes: [{depthWrite: false, depthTest: Always}, {depthWrite: false, depthTest: Always}, {depthWrite: false}]
---*/
// Filters across, filters up, and draws the mask.
#if PASS == 2
#include "object"

void main() {
#ifdef VERTEX
    PlaceVertex();
#else
    result = vec4(1.0);
#endif
}

#else
#include "camera"
#include "full_screen"

#ifndef VERTEX
uniform sampler2D _MainTex;
uniform sampler2D _MaskTex;
uniform vec4 _Kernel[64];
uniform int _Samples;
uniform float _SSSScaler;

// Of the picture's height, for an offset of 1 at a scaler of 1.
const float Reach = 0.1;

void main() {
    vec4 center = textureLod(_MainTex, uv, 0.0);
    result = center;
    if (textureLod(_MaskTex, uv, 0.0).a < 0.5) return;

    vec2 stride = Reach * _SSSScaler * (PASS == 0 ? vec2(_ScreenSize.y * _ScreenSize.z, 0.0) : vec2(0.0, 1.0));
    result.rgb *= _Kernel[0].rgb;
    for (int i = 1; i < _Samples; ++i) {
        // Light doesn't come in from beyond the object.
        vec2 there = uv + stride * _Kernel[i].w;
        vec3 color = mix(center.rgb, textureLod(_MainTex, there, 0.0).rgb, textureLod(_MaskTex, there, 0.0).a);
        result.rgb += color * _Kernel[i].rgb;
    }
}
#endif
#endif

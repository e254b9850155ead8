/*---
passes: [{cull: Off}, {depthWrite: false, depthTest: Always}, {depthWrite: false, depthTest: Always}]
---*/
// Draws the casters' heights and their squares, and then blurs them one way and the other.
#if PASS == 0
varying float height;

#ifdef VERTEX
uniform mat4 _ObjectToWorld;
uniform mat4 _WorldToShadow;
uniform float _Tallest;

void main() {
    vec3 point = (_WorldToShadow * (_ObjectToWorld * vec4(aPosition, 1.0))).xyz;
    height = point.z;
    gl_Position = vec4(point.xy * 2.0 - 1.0, 0.9 - 1.8 * height / _Tallest, 1.0);
}
#else
void main() {
    result = vec4(height, height * height, 0.0, 1.0);
}
#endif

#else
#include "full_screen"

#ifndef VERTEX
uniform sampler2D _MainTex;

void main() {
    vec2 texel = 1.0 / vec2(textureSize(_MainTex, 0));
    vec2 reach = (PASS == 1 ? vec2(1.4, 0.0) : vec2(0.0, 1.4)) * texel;
    result = textureLod(_MainTex, uv, 0.0) * 0.3 +
             (textureLod(_MainTex, uv - reach, 0.0) + textureLod(_MainTex, uv + reach, 0.0)) * 0.35;
    // Whatever lies beyond the map samples its rim, which must cast nothing.
    if (any(greaterThan(abs(uv - 0.5), 0.5 - texel))) result = vec4(-1000.0, 0.0, 0.0, 1.0);
}
#endif
#endif

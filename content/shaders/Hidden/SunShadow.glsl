/*---
passes: [{cull: Off, blend: Max, depthWrite: false, depthTest: Always}, {depthWrite: false, depthTest: Always}, {depthWrite: false, depthTest: Always}]
---*/
// Keeps the height of the highest caster, and then blurs it one way with its square, and both the other way.
#if PASS == 0
varying float height;

#ifdef VERTEX
uniform mat4 _ObjectToWorld;
uniform mat4 _WorldToShadow;

void main() {
    vec3 point = (_WorldToShadow * (_ObjectToWorld * vec4(aPosition, 1.0))).xyz;
    height = point.z;
    gl_Position = vec4(point.xy * 2.0 - 1.0, 0.0, 1.0);
}
#else
void main() {
    result = vec4(height, 0.0, 0.0, 1.0);
}
#endif

#else
#include "full_screen"

#ifndef VERTEX
uniform sampler2D _MainTex;

void main() {
    vec2 texel = 1.0 / vec2(textureSize(_MainTex, 0));
    vec2 reach = (PASS == 1 ? vec2(1.4, 0.0) : vec2(0.0, 1.4)) * texel;
    vec4 middle = textureLod(_MainTex, uv, 0.0);
    vec4 before = textureLod(_MainTex, uv - reach, 0.0);
    vec4 after = textureLod(_MainTex, uv + reach, 0.0);
    // The casting leaves the heights alone, and their squares come with the first blur.
    if (PASS == 1) {
        middle.y = middle.x * middle.x;
        before.y = before.x * before.x;
        after.y = after.x * after.x;
    }
    result = middle * 0.3 + (before + after) * 0.35;
    // Whatever lies beyond the map samples its rim, which must cast nothing.
    if (any(greaterThan(abs(uv - 0.5), 0.5 - texel))) result = vec4(-1000.0, 0.0, 0.0, 1.0);
}
#endif
#endif

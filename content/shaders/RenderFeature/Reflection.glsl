/*---
passes:
  - {depthWrite: false, depthTest: Always}
  - {depthWrite: false, depthTest: Always}
  - {depthWrite: false, depthTest: Always, stencil: Match}
  - {depthWrite: false, depthTest: Always, stencil: Match}
---*/
// The even passes look up the colours that the kernels chose, and the odd ones blur them. Alpha is 0 where nothing is
// mirrored.
#include "full_screen"

#ifndef VERTEX
#include "reflection_buffer"

uniform sampler2D _MainTex;
uniform vec2 _SSPRBufferRange;

#if PASS % 2 == 1
// What the stencil left out is opaque black, and mustn't darken the shore.
vec4 Tap(vec2 pixels) {
    vec4 color = textureLod(_MainTex, uv + pixels / _SSPRBufferRange, 0.0);
    return color.rgb == vec3(0.0) ? vec4(0.0) : color;
}

void main() {
    result = (Tap(vec2(1.0, 0.0)) + Tap(vec2(-1.0, 0.0)) + Tap(vec2(0.0, 2.0)) + Tap(vec2(0.0, -2.0))) * 0.25;
}
#else
#ifdef DEVICE_METAL
layout(std430, binding = 0) readonly buffer _ScreenSpacePlanarReflectionBuffer { int cells[]; };
#define LOAD(pixel) cells[TiledIndex(pixel)]
#else
uniform isampler2D _ScreenSpacePlanarReflectionBuffer;
#define LOAD(pixel) texelFetch(_ScreenSpacePlanarReflectionBuffer, pixel, 0).r
#endif

void main() {
    ivec2 pixel = ivec2(gl_FragCoord.xy);
    // The mirror image can be taller than its source, which leaves rows out; the row below fills them.
    int source = min(LOAD(pixel), LOAD(max(pixel - ivec2(0, 1), 0)));
    result = source == Nothing ? vec4(0.0) : vec4(texelFetch(_MainTex, ivec2(source & 0xFFFF, source >> 16), 0).rgb, 1.0);
}
#endif
#endif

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
void main() {
    vec2 reach = 1.5 / _SSPRBufferRange;
    vec2 other = vec2(reach.x, -reach.y);
    result = (textureLod(_MainTex, uv + reach, 0.0) + textureLod(_MainTex, uv - reach, 0.0) +
              textureLod(_MainTex, uv + other, 0.0) + textureLod(_MainTex, uv - other, 0.0)) * 0.25;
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

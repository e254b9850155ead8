/*---
passes: [{depthWrite: false, depthTest: Always}]
---*/
// Blurs along edges and never across them. The four corners of a pixel tell which way an edge runs there.
#include "camera"
#include "full_screen"

#ifndef VERTEX
uniform sampler2D _MainTex;

vec4 At(vec2 pixels) {
    return textureLod(_MainTex, uv + pixels * _ScreenSize.zw, 0.0);
}

float Brightness(vec2 pixels) {
    return dot(At(pixels), vec4(0.3, 0.55, 0.15, 0.3));
}

void main() {
    float rising = Brightness(vec2(0.5, 0.5)) - Brightness(vec2(-0.5, -0.5));
    float falling = Brightness(vec2(0.5, -0.5)) - Brightness(vec2(-0.5, 0.5));
    vec2 along = vec2(falling - rising, rising + falling);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + 0.02), -2.0, 2.0) * 0.4;
    result = (At(along) + At(-along)) * 0.5;
}
#endif

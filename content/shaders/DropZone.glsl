/*---
queue: 2900
properties: {_BaseColor: "#FFFFFF00", _Gain: 3}
passes: [{blend: Alpha, cull: Off, depthWrite: false}]
---*/
// A unit quad on the ground that lights up: marching stripes inside a bright rim. "_Gain" turns the faint tint that it
// is given into something that reads on any ground.
#include "object"

varying vec2 fromMiddle;
varying vec2 halfSize;

#ifdef VERTEX
void main() {
    PlaceVertex();
    vec2 size = vec2(length(_ObjectToWorld[0].xyz), length(_ObjectToWorld[1].xyz));
    fromMiddle = aPosition.xy * size;
    halfSize = size / 2.0;
}
#else
uniform vec4 _BaseColor;
uniform float _Gain;

void main() {
    vec2 toEdge = halfSize - abs(fromMiddle);
    float rim = 1.0 - smoothstep(0.1, 0.16, min(toEdge.x, toEdge.y));
    float stripe = smoothstep(0.22, 0.28, abs(fract((fromMiddle.y + abs(fromMiddle.x) * 0.5) * 0.5 - _Time) - 0.5));
    float alpha = min(_BaseColor.a * _Gain * (1.0 + 0.4 * stripe + 3.0 * rim), 1.0);
    result = vec4(mix(_BaseColor.rgb, vec3(1.0), 0.1 + 0.5 * rim) * alpha, alpha);
}
#endif

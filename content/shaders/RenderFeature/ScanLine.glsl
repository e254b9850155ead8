/*---
keywords: [SKINNED]
properties: {_Color: "#7FFFF0", _Width: 1.5}
passes: [{blend: Alpha, depthWrite: false}]
---*/
// A ring round "_Pos" with a sharp front at the distance "_Destnation", which fades over "_Width" behind it.
#include "object"

varying vec3 world;

#ifdef VERTEX
void main() {
    world = PlaceVertex();
}
#else
uniform vec3 _Pos;
uniform float _Destnation;
uniform float _Width;
uniform vec4 _Color;

void main() {
    float behind = (_Destnation - distance(world, _Pos)) / _Width;
    result = Premultiplied(_Color) * smoothstep(0.0, 0.08, behind) * (1.0 - smoothstep(0.08, 1.0, behind));
}
#endif

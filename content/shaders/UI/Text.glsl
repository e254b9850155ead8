/*---
queue: 3000
passes: [{blend: Alpha, cull: Off, depthWrite: false, depthTest: Always}]
---*/
// Glyphs from distance fields. In place of a normal, a vertex carries the line that turns a distance into coverage.
#include "object"

varying vec2 uv;
varying vec4 tint;
varying vec2 edge;

#ifdef VERTEX
void main() {
    PlaceVertex();
    uv = aUv;
    tint = Premultiplied(aColor);
    edge = aNormal.xy;
}
#else
uniform sampler2D _MainTex;

void main() {
    result = tint * clamp(texture(_MainTex, uv).a * edge.x + edge.y, 0.0, 1.0);
}
#endif

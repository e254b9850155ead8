/*---
keywords: [SKINNED]
properties: {_Color: white}
passes: [{tag: OutGlow, depthWrite: false, depthTest: Always}]
---*/
#include "object"

#ifdef VERTEX
void main() {
    PlaceVertex();
}
#else
uniform vec4 _Color;

void main() {
    result = vec4(_Color.rgb * _Color.a, 1.0);
}
#endif

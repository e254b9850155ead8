/*---
keywords: [SKINNED]
passes: [{depthWrite: false}]
---*/
#include "object"

varying vec4 color;

#ifdef VERTEX
void main() {
    PlaceVertex();
    color = aColor;
}
#else
void main() {
    result = color;
}
#endif

/*---
passes: [{depthWrite: false, depthTest: Always}]
---*/
#include "full_screen"

#ifndef VERTEX
uniform sampler2D _MainTex;

void main() {
    result = textureLod(_MainTex, uv, 0.0);
}
#endif

/*---
queue: 2600
passes: [{blend: Multiply, cull: Off, depthWrite: false}]
---*/
#include "camera"
#include "lighting"

varying vec2 fromCenter;

#ifdef VERTEX
void main() {
    fromCenter = aUv;
    // Nearer to the camera than it lies, so that a kerb or a rug doesn't cover it.
    gl_Position = _ViewProjection * vec4(aPosition - _ViewForward * 0.2, 1.0);
}
#else
void main() {
    vec3 shade = min(_SkyColor / max(_SunColor, 0.01), 0.8) * 0.9;
    result = vec4(mix(shade, vec3(1.0), smoothstep(0.35, 1.0, length(fromCenter))), 1.0);
}
#endif

/*---
keywords: [SUN_SHADOW]
properties: {_Reflectivity: 0.45, _Ripple: 0.003}
passes: [{tag: Forward}, {tag: DepthOnly, colorWrite: false}]
---*/
// Level vertex colours in the sun, with a wavering reflection where the camera provides one.
#include "object"
#include "lighting"

varying vec3 world;
varying vec3 color;

#ifdef VERTEX
void main() {
    world = PlaceVertex();
    color = aColor.rgb;
}
#else
uniform sampler2D _ScreenSpacePlanarReflectionTexture;
uniform vec2 _SSPRBufferRange;
uniform float _Reflectivity;
uniform float _Ripple;

void main() {
    const vec3 Up = vec3(0.0, 1.0, 0.0);
    float sun = SunShare(Up);
#ifdef SUN_SHADOW
    sun *= Sunlight(ShadowPoint(world, Up));
#endif
    result = vec4(color * mix(_SkyColor, _SunColor, sun), 1.0);
    if (_SSPRBufferRange.x > 0.0) {
        vec2 uv = gl_FragCoord.xy / _SSPRBufferRange + vec2(sin(world.z * 5.0 + world.x + _Time * 2.0) * _Ripple, 0.0);
        vec4 reflection = textureLod(_ScreenSpacePlanarReflectionTexture, uv, 0.0) * _Reflectivity;
        result.rgb = reflection.rgb + result.rgb * (1.0 - reflection.a);
    }
}
#endif

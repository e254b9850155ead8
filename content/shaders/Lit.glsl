/*---
keywords: [SKINNED, LIGHT_MAP, SUN_SHADOW, TEXTURED]
properties: {_BaseColor: white, _Flash: [0, 0, 0, 0]}
passes: [{tag: Forward}, {tag: DepthOnly, colorWrite: false}]
---*/
// Vertex colours in the sun. The light is worked out for each vertex, both ways, and a pixel only chooses between them.
#include "object"
#include "lighting"

varying vec3 shaded;
varying vec3 sunGain;
#ifdef SUN_SHADOW
varying vec3 shadowPoint;
#endif
#ifdef TEXTURED
varying vec2 uv;
#endif
#ifdef LIGHT_MAP
varying vec2 lightUv;
#endif

#ifdef VERTEX
uniform vec4 _BaseColor;
// Covers the surface by as much as its alpha says, whatever the light.
uniform vec4 _Flash;
uniform vec4 _LightMapScaleOffset;

void main() {
    vec3 world = PlaceVertex();
    vec3 normal = WorldNormal();
    vec3 color = aColor.rgb * _BaseColor.rgb * (1.0 - _Flash.a);
    float glow = aExtra.y / 255.0;
    vec3 shade = ShadeLight(normal);
    shaded = color * mix(shade, vec3(1.0), glow) + _Flash.rgb * _Flash.a;
    sunGain = color * (_SunColor - shade) * SunShare(normal) * (1.0 - glow);
#ifdef SUN_SHADOW
    shadowPoint = ShadowPoint(world, normal);
#endif
#ifdef TEXTURED
    uv = aUv;
#endif
#ifdef LIGHT_MAP
    lightUv = aPosition.xz * _LightMapScaleOffset.xy + _LightMapScaleOffset.zw;
#endif
}
#else
uniform sampler2D _MainTex;
uniform sampler2D _LightMap;

void main() {
#ifdef SUN_SHADOW
    vec3 color = shaded + sunGain * Sunlight(shadowPoint);
#else
    vec3 color = shaded + sunGain;
#endif
#ifdef TEXTURED
    vec4 picture = texture(_MainTex, uv);
    color *= picture.rgb + (1.0 - picture.a);
#endif
#ifdef LIGHT_MAP
    color *= texture(_LightMap, lightUv).rgb * 2.0;
#endif
    result = vec4(color, 1.0);
}
#endif

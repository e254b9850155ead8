/*---
queue: 3000
keywords: [SKINNED]
properties: {_BaseColor: "#40C8A0", _Density: 0.6, _Refraction: 0.03}
passes:
  - {tag: Forward}
  - {tag: ThicknessBack, cull: Front, depthWrite: false, depthTest: Always}
  - {tag: ThicknessFront, blend: Max, depthWrite: false, depthTest: Always}
  - {tag: CustomGrabDepth, colorWrite: false}
---*/
// Bends what is behind it and colours it by its own thickness. Its camera needs the grab and the thickness map, in
// which red is the depth of the far side and green that of the near one, from the object's origin.
#include "object"

const float ThicknessRange = 8.0;

varying float depth;
varying vec2 bend;

#ifdef VERTEX
void main() {
    depth = dot(PlaceVertex() - _ObjectToWorld[3].xyz, _ViewForward) / ThicknessRange + 0.5;
    vec2 across = (_ViewProjection * vec4(WorldNormal(), 0.0)).xy;
    bend = across / length(vec3(_ViewProjection[0].y, _ViewProjection[1].y, _ViewProjection[2].y));
}
#else
uniform sampler2D _GrabPassColorTexture;
uniform sampler2D _ThicknessMap;
uniform vec4 _BaseColor;
uniform float _Density;
uniform float _Refraction;

void main() {
#if PASS == 0
    vec2 uv = gl_FragCoord.xy * _ScreenSize.zw;
    vec2 sides = textureLod(_ThicknessMap, uv, 0.0).rg;
    float clearness = exp(-max(sides.r - sides.g, 0.0) * ThicknessRange * _Density);
    result = vec4(mix(_BaseColor.rgb, textureLod(_GrabPassColorTexture, uv - bend * _Refraction, 0.0).rgb, clearness), 1.0);
#elif PASS == 1
    result = vec4(depth, 0.0, 0.0, 1.0);
#else
    result = vec4(0.0, depth, 0.0, 1.0);
#endif
}
#endif

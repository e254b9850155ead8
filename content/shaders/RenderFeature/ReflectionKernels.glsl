/*---
kernels: [CSClear, CSMain, CSMain_Stretch]
---*/
#include "reflection_buffer"

layout(local_size_x = 32, local_size_y = 32) in;

#ifdef DEVICE_METAL
layout(std430, binding = 0) buffer Result { int cells[]; };
#define STORE(pixel, value) cells[TiledIndex(pixel)] = value
#define KEEP_LEAST(pixel, value) atomicMin(cells[TiledIndex(pixel)], value)
#else
layout(r32i, binding = 0) uniform iimage2D Result;
#define STORE(pixel, value) imageStore(Result, pixel, ivec4(value))
#define KEEP_LEAST(pixel, value) imageAtomicMin(Result, pixel, value)
#endif

uniform ivec2 ResultSize;
uniform sampler2D _CameraDepthTexture;
uniform mat4 InverseViewProjection;
uniform mat4 ViewProjection;
// The plane; a pixel and half a pixel; the view's z, and the stretch's threshold and intensity.
uniform vec4 ReflectionData[3];

// What lies closer to the plane than this is taken for the mirror itself.
const float LeastHeight = 0.02;

void CSClear() {
    ivec2 pixel = ivec2(gl_GlobalInvocationID.xy);
    if (all(lessThan(pixel, ResultSize))) STORE(pixel, Nothing);
}

void Project(bool stretches) {
    ivec2 pixel = ivec2(gl_GlobalInvocationID.xy);
    if (any(greaterThanEqual(pixel, ResultSize))) return;
    float depth = texelFetch(_CameraDepthTexture, pixel, 0).r;
    vec2 uv = vec2(pixel) * ReflectionData[1].xy + ReflectionData[1].zw;
    vec4 world = InverseViewProjection * vec4(vec3(uv, depth) * 2.0 - 1.0, 1.0);
    world /= world.w;
    float height = dot(ReflectionData[0], world);
    if (depth >= 1.0 || height < LeastHeight) return;

    vec4 mirrored = ViewProjection * vec4(world.xyz - 2.0 * height * ReflectionData[0].xyz, 1.0);
    vec2 place = mirrored.xy / mirrored.w;
    if (stretches) {
        // Towards the sides, where perspective leaves gaps that nothing on the screen can fill.
        vec3 stretch = ReflectionData[2].xyz;
        place.x *= 1.0 + height * abs(stretch.x) * max(abs(place.x) - stretch.y, 0.0) * stretch.z;
    }
    if (mirrored.w <= 0.0 || any(greaterThanEqual(abs(place), vec2(1.0)))) return;
    ivec2 landing = min(ivec2((place * 0.5 + 0.5) * vec2(ResultSize)), ResultSize - 1);
    KEEP_LEAST(landing, pixel.y << 16 | pixel.x);
}

void CSMain() {
    Project(false);
}

void CSMain_Stretch() {
    Project(true);
}

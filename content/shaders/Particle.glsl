/*---
queue: 3000
passes: [{blend: Alpha, cull: Off, depthWrite: false}]
---*/
// A particle's figure is drawn from a formula. Its vertices say which, and how much it glows.
#include "object"

varying vec2 uv;
varying vec4 tint;
flat varying int figure;

#ifdef VERTEX
void main() {
    PlaceVertex();
    uv = aUv;
    tint = Premultiplied(aColor);
    tint.a *= 1.0 - aExtra.y / 255.0;
    figure = int(aExtra.z);
}
#else
// In the order of ParticleFigure.
const int Disc = 0, Soft = 1, Square = 2, Star = 3, Ring = 4;

void main() {
    vec2 away = abs(uv * 2.0 - 1.0);
    float radius = length(away);
    float pixel = fwidth(uv.x) + fwidth(uv.y);
    float inside = 1.0 - radius;
    if (figure == Square) inside = 1.0 - max(away.x, away.y);
    if (figure == Star) inside = (1.0 - sqrt(away.x) - sqrt(away.y) + 0.25 * inside) * 0.5;
    if (figure == Ring) inside = 0.09 - abs(0.9 - radius);
    float fade = max(1.0 - radius * radius, 0.0);
    result = tint * (figure == Soft ? fade * fade : clamp(inside / pixel, 0.0, 1.0));
}
#endif

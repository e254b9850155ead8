/*---
queue: 3000
keywords: [SKINNED, ADDITIVE]
properties: {_BaseColor: white, _Speed: 1}
passes: [{blend: Alpha, cull: Off, depthWrite: false}]
---*/
// Anything in the world that is unlit and see-through.
#include "unlit"

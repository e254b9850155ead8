/*---
queue: 3000
properties: {_BaseColor: white}
passes: [{blend: Alpha, cull: Off, depthWrite: false, depthTest: Always}]
---*/
#include "unlit"

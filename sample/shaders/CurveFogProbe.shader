// Draws nothing. The curve fog compiles it to learn whether this device can run the fog's uniform arrays.
#pragma shader "Hidden/CelShading/CelShading_ComputeShaderChecker"

#pragma pass
#pragma colorwrite Off
#pragma zwrite Off

uniform vec4 _CurveFogH[64];
uniform vec4 _GndC[64];

#ifdef VERTEX
void main() { gl_Position = ClipPosition(WorldPosition()) + _CurveFogH[0] * 0.0 + _GndC[0] * 0.0; }
#else
void main() { oColor = vec4(0.0); }
#endif

// Adds moving casters to an occlusion map that is already drawn: black where they stand.
#pragma shader "Hidden/ShadowOcclusion/ShadowOcclusionCasterDynamic"
#pragma tag RenderType Opaque

#pragma pass
#pragma cull Off

#ifdef VERTEX
void main() { gl_Position = ClipPosition(WorldPosition()); }
#else
void main() { oColor = vec4(0.0, 0.0, 0.0, 1.0); }
#endif

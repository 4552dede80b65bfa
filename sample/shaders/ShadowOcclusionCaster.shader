// Draws the geometry that casts the characters' occlusion shadow as black into the occlusion map, which is white
// where nothing stands between a point and the light.
#pragma shader "Hidden/ShadowOcclusion/ShadowOcclusionCaster"
#pragma tag RenderType Opaque

#pragma pass
#pragma cull Off

#ifdef VERTEX
void main() { gl_Position = ClipPosition(WorldPosition()); }
#else
void main() { oColor = vec4(0.0, 0.0, 0.0, 1.0); }
#endif

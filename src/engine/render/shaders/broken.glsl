// A colour that nobody could take for the real thing.
#pragma shader "Kage/Broken"

#pragma pass

#ifdef VERTEX
void main() { gl_Position = ClipPosition(WorldPosition()); }
#else
void main() { oColor = vec4(1.0, 0.0, 1.0, 1.0); }
#endif

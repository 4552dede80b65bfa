// Copies a texture as it is. Every shader for Graphics::Blit can start from this one.
#pragma shader "Kage/Copy"
#pragma property _MainTex texture

#pragma pass
#pragma cull Off
#pragma zwrite Off

VARYING vec2 vUv;

#ifdef VERTEX
uniform vec4 _MainTex_ST;

void main() {
    vUv = Tile(aUv, _MainTex_ST);
    gl_Position = ClipPosition(WorldPosition());
}
#else
uniform sampler2D _MainTex;

void main() { oColor = texture(_MainTex, vUv); }
#endif

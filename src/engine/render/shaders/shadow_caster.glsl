// Draws depth alone, into the sun's shadow map.
#pragma shader "Kage/ShadowCaster"
#pragma keywords ALPHA_TEST

#pragma pass
#pragma colorwrite Off
#pragma offset 2.5 4

VARYING vec2 vUv;

#ifdef VERTEX
uniform vec4 _MainTex_ST;

void main() {
    vUv = Tile(aUv, _MainTex_ST);
    gl_Position = ClipPosition(WorldPosition());
}
#else
uniform sampler2D _MainTex;
uniform float _Cutoff;

void main() {
#ifdef ALPHA_TEST
    if (texture(_MainTex, vUv).a < _Cutoff) discard;
#endif
    oColor = vec4(1.0);
}
#endif

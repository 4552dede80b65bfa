// A texture and a colour, whatever the light.
#pragma shader "Kage/Unlit"
#pragma tag RenderType Opaque
#pragma property _MainTex texture
#pragma property _Color color 1 1 1 1
#pragma property _Cutoff float 0.5
#pragma keywords ALPHA_TEST

#pragma pass
#pragma blend ByQueue

VARYING vec3 vPosition;
VARYING vec4 vColor;
VARYING vec2 vUv;

#ifdef VERTEX
uniform vec4 _MainTex_ST;
uniform vec4 _Color;

void main() {
    vPosition = WorldPosition();
    vColor = aColor * _Color;
    vUv = Tile(aUv, _MainTex_ST);
    gl_Position = ClipPosition(vPosition);
}
#else
uniform sampler2D _MainTex;
uniform float _Cutoff;

void main() {
    vec4 color = texture(_MainTex, vUv) * vColor;
#ifdef ALPHA_TEST
    if (color.a < _Cutoff) discard;
#endif
    oColor = vec4(ApplyFog(color.rgb, vPosition), color.a);
}
#endif

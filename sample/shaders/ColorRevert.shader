// The picture with every colour inverted.
#pragma shader "Vex/PostEffect/ColorRevert"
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

void main() {
    vec4 color = texture(_MainTex, vUv);
    oColor = vec4(vec3(1.0) - color.rgb, color.a);
}
#endif

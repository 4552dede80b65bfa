// The picture without colour, by its luminance.
#pragma shader "Vex/PostEffect/ColorGray"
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
    float grey = dot(color.rgb, vec3(0.299, 0.587, 0.114));
    oColor = vec4(vec3(grey), color.a);
}
#endif

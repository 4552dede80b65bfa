// Accumulation motion blur: the new picture is laid over the trail with the opacity "_BlurAmount".
#pragma shader "Hidden/Quelto/Motion Blur"
#pragma property _MainTex texture
#pragma property _BlurAmount float 0.58

VARYING vec2 vUv;

#ifdef VERTEX
uniform vec4 _MainTex_ST;

void main() {
    vUv = Tile(aUv, _MainTex_ST);
    gl_Position = ClipPosition(WorldPosition());
}
#endif
#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform float _BlurAmount;
#endif

#pragma pass Accumulate
#pragma cull Off
#pragma zwrite Off
#pragma blend SrcAlpha OneMinusSrcAlpha
#ifdef FRAGMENT
void main() { oColor = vec4(texture(_MainTex, vUv).rgb, _BlurAmount); }
#endif

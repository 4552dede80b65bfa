// Cracked glass over the picture. _MainTex2 holds the cracks: red and green bend the view through each shard (0.5 bends
// nothing), blue is the crack lines. _Fade is the strength, 0 to 1 (0.5 when fresh); _Shadow darkens along the cracks.
#pragma shader "Vex/PostEffect/Broken_Screen"
#pragma property _MainTex texture
#pragma property _MainTex2 texture
#pragma property _TimeX float 1
#pragma property _Fade float 0.5
#pragma property _Shadow float 0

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
uniform sampler2D _MainTex2;
uniform float _TimeX;
uniform float _Fade;
uniform float _Shadow;

void main() {
    float strength = clamp(_Fade * 2.0, 0.0, 1.0);
    vec4 crack = texture(_MainTex2, clamp(vUv, 0.004, 0.996));
    vec2 bend = (crack.rg - 0.5) * 0.06 * strength;
    vec3 color = texture(_MainTex, vUv + bend).rgb;
    // The shards catch the light unevenly, and the glint moves a little with time.
    float glint = (crack.r - 0.5) * 0.35 + sin(_TimeX * 2.0 + crack.g * 12.0) * 0.03;
    color += glint * strength;
    color = mix(color, vec3(0.92, 0.96, 1.0), crack.b * strength);
    color *= 1.0 - crack.b * _Shadow;
    oColor = vec4(color, 1.0);
}
#endif

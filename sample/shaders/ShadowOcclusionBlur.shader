// Softens an occlusion map: pass 0 for the close map, pass 1, twice as wide, for the outline map.
#pragma shader "Hidden/ShadowOcclusion/ShadowOcclusionBlur"
#pragma property _MainTex texture

VARYING vec2 vUv;

#ifdef VERTEX
void main() {
    vUv = aUv;
    gl_Position = ClipPosition(WorldPosition());
}
#else
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;

// Nine taps in a box, `reach` texels apart.
vec4 Blur(float reach) {
    vec2 step = _MainTex_TexelSize.xy * reach;
    vec4 sum = vec4(0.0);
    for (int y = -1; y <= 1; ++y) {
        for (int x = -1; x <= 1; ++x) sum += texture(_MainTex, vUv + vec2(float(x), float(y)) * step);
    }
    return sum / 9.0;
}
#endif

#pragma pass Close
#pragma cull Off
#pragma zwrite Off
#pragma ztest Always
#ifdef FRAGMENT
void main() { oColor = Blur(1.0); }
#endif

#pragma pass Outline
#pragma cull Off
#pragma zwrite Off
#pragma ztest Always
#ifdef FRAGMENT
void main() { oColor = Blur(2.0); }
#endif

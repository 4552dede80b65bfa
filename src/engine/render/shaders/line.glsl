// Lines and trails, with edges that fade over one pixel. Under FADE they cover only "_Fade" of that, as the body
// that they hang on fades.
#pragma shader "Kage/Line"
#pragma queue 3000
#pragma tag RenderType Transparent
#pragma property _MainTex texture
#pragma property _Color color 1 1 1 1
#pragma property _Fade float 1
#pragma keywords FADE

#pragma pass
#pragma blend SrcAlpha OneMinusSrcAlpha
#pragma cull Off
#pragma zwrite Off

VARYING vec4 vColor;
VARYING vec2 vUv;

#ifdef VERTEX
uniform vec4 _Color;

void main() {
    vColor = aColor * _Color;
    vUv = aUv;
    gl_Position = ClipPosition(WorldPosition());
}
#else
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform float _Fade;

void main() {
    float pixelsFromEdge = min(vUv.y, 1.0 - vUv.y) / max(fwidth(vUv.y), 1e-6);
    oColor = texture(_MainTex, Tile(vUv, _MainTex_ST)) * vColor;
    oColor.a *= clamp(pixelsFromEdge + 0.5, 0.0, 1.0);
#ifdef FADE
    oColor.a *= _Fade;
#endif
}
#endif

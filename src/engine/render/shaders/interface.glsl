// Images and text of the interface. The engine defines MASK while it draws the shape of a mask.
#pragma shader "Kage/Interface"
#pragma queue 3000
#pragma tag RenderType Transparent
#pragma property _MainTex texture
#pragma property _Color color 1 1 1 1

#pragma pass
// The colour leaves already weighed by its alpha and the blend adds it as it is: the same sum as blending by the
// source's alpha, with one product fewer for every pixel that a software renderer fills.
#pragma blend One OneMinusSrcAlpha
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

void main() {
    oColor = texture(_MainTex, vUv) * vColor;
    oColor.rgb *= oColor.a;
#ifdef MASK
    if (oColor.a < 0.002) discard;
#endif
}
#endif

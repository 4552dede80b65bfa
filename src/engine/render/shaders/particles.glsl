// Smoke and sparks. _Additive runs from 0, which covers what lies behind, to 1, which only adds light to it. With
// SOFT_DISC a particle is a round spot and needs no texture. Under FADE it covers and adds only "_Fade" of that, as the
// body that it hangs on fades.
#pragma shader "Kage/Particles"
#pragma queue 3000
#pragma tag RenderType Transparent
#pragma property _MainTex texture
#pragma property _TintColor color 1 1 1 1
#pragma property _Additive float 0
#pragma property _Fade float 1
#pragma keywords SOFT_DISC FADE

#pragma pass
#pragma blend One OneMinusSrcAlpha
#pragma cull Off
#pragma zwrite Off

VARYING vec4 vColor;
VARYING vec2 vUv;
VARYING float vClarity;

#ifdef VERTEX
uniform vec4 _MainTex_ST;
uniform vec4 _TintColor;

void main() {
    vec3 position = WorldPosition();
    vColor = aColor * _TintColor;
    vUv = Tile(aUv, _MainTex_ST);
    vClarity = FogClarity(position);
    gl_Position = ClipPosition(position);
}
#else
uniform sampler2D _MainTex;
uniform float _Additive;
uniform float _Fade;

void main() {
    vec4 color = texture(_MainTex, vUv) * vColor;
#ifdef SOFT_DISC
    color.a *= 1.0 - smoothstep(0.0, 0.5, distance(vUv, vec2(0.5)));
#endif
#ifdef FADE
    color.a *= _Fade;
#endif
    // Fog tints smoke, but swallows light.
    vec3 fogged = mix(_FogColor.rgb * (1.0 - _Additive), color.rgb, vClarity);
    oColor = vec4(fogged * color.a, color.a * (1.0 - _Additive));
}
#endif

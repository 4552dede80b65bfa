// A falling snowflake: a soft white spot whose strength follows the snow's _Blend.
#pragma shader "Kage/SnowFlake"
#pragma queue 3000
#pragma tag RenderType Transparent
#pragma property _TintColor color 1 1 1 0.9
#pragma property _Blend float 1

#pragma pass
#pragma blend SrcAlpha OneMinusSrcAlpha
#pragma cull Off
#pragma zwrite Off

VARYING vec4 vColor;
VARYING vec2 vUv;
VARYING float vClarity;

#ifdef VERTEX
uniform vec4 _TintColor;

void main() {
    vec3 position = WorldPosition();
    vColor = aColor * _TintColor;
    vUv = aUv;
    vClarity = FogClarity(position);
    gl_Position = ClipPosition(position);
}
#else
uniform float _Blend;

void main() {
    float spot = 1.0 - smoothstep(0.15, 0.5, distance(vUv, vec2(0.5)));
    oColor = vec4(mix(_FogColor.rgb, vColor.rgb, vClarity), vColor.a * spot * clamp(_Blend, 0.0, 1.0));
}
#endif

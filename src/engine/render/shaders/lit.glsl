// A matt surface under the sun and the ambient light, or under a light map, which a second one replaces at night.
#pragma shader "Kage/Lit"
#pragma tag RenderType Opaque
#pragma property _MainTex texture
#pragma property _Color color 1 1 1 1
#pragma property _EmissionColor color 0 0 0 1
#pragma property _Cutoff float 0.5
#pragma keywords ALPHA_TEST NIGHT_LIGHTMAP DAY_NIGHT_BLENDING

#pragma pass
#pragma blend ByQueue

VARYING vec3 vPosition;
VARYING vec3 vNormal;
VARYING vec4 vColor;
VARYING vec2 vUv;
VARYING vec2 vLightmapUv;

#ifdef VERTEX
uniform vec4 _MainTex_ST;
uniform vec4 _Color;

void main() {
    vPosition = WorldPosition();
    vNormal = WorldNormal();
    vColor = aColor * _Color;
    vUv = Tile(aUv, _MainTex_ST);
    vLightmapUv = LightmapUv();
    gl_Position = ClipPosition(vPosition);
}
#else
uniform sampler2D _MainTex;
uniform vec4 _EmissionColor;
uniform float _Cutoff;
uniform sampler2D _NightLightmap;
// x runs from 0 by day to 1 at night.
uniform vec4 _DayNightParams;

void main() {
    vec4 albedo = texture(_MainTex, vUv) * vColor;
#ifdef ALPHA_TEST
    if (albedo.a < _Cutoff) discard;
#endif

#ifdef LIGHTMAP
    vec3 baked = BakedLight(vLightmapUv);
#if defined(NIGHT_LIGHTMAP) || defined(DAY_NIGHT_BLENDING)
    baked = mix(baked, texture(_NightLightmap, vLightmapUv).rgb * 2.0, _DayNightParams.x);
#endif
    vec3 light = mix(min(baked, _AmbientColor.rgb), baked, Sunlight(vPosition));
#else
    vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
    float facing = max(dot(normal, _LightDirection.xyz), 0.0);
    vec3 light = _AmbientColor.rgb + _LightColor.rgb * facing * Sunlight(vPosition);
#endif
    oColor = vec4(ApplyFog(albedo.rgb * light + _EmissionColor.rgb, vPosition), albedo.a);
}
#endif

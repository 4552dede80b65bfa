// The ninjas' look: the sun's light in two bands, a lit side and a shaded one, with a faint rim on the sides; by night
// tinted with the scene's night colour for characters.
#pragma shader "Kage/Toon"
#pragma tag RenderType Opaque
#pragma property _MainTex texture
#pragma property _Color color 1 1 1 1
#pragma property _ShadeColor color 0.55 0.6 0.75 1
#pragma property _RimColor color 1 1 1 0.06

#pragma pass

VARYING vec3 vPosition;
VARYING vec3 vNormal;
VARYING vec2 vUv;

#ifdef VERTEX
uniform vec4 _MainTex_ST;

void main() {
    vPosition = WorldPosition();
    vNormal = WorldNormal();
    vUv = Tile(aUv, _MainTex_ST);
    gl_Position = ClipPosition(vPosition);
}
#else
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec4 _ShadeColor;
uniform vec4 _RimColor;
// x: 0 by day to 1 at night; w is 789 once the scene's day-night has set it.
uniform vec4 _DayNightParams;
uniform vec4 _DayNightRoleColor;

void main() {
    vec4 albedo = texture(_MainTex, vUv) * _Color;
    vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
    float lit = step(0.2, dot(normal, _LightDirection.xyz) * Sunlight(vPosition));
    vec3 light = mix(_ShadeColor.rgb, vec3(1.0), lit) * max(_LightColor.rgb, _AmbientColor.rgb);
    float night = abs(_DayNightParams.w - 789.0) < 0.5 ? clamp(_DayNightParams.x, 0.0, 1.0) : 0.0;
    light *= mix(vec3(1.0), _DayNightRoleColor.rgb, night);
    float rim = pow(1.0 - abs(normal.y), 4.0) * _RimColor.a;
    oColor = vec4(ApplyFog(albedo.rgb * light + _RimColor.rgb * rim, vPosition), albedo.a);
}
#endif

// The village's look: a matt surface under the brightest light and the ambient light, dimmed and cooled by night, and
// with a glow of its own (windows, lanterns) that grows as the night comes.
#pragma shader "Kage/Scenery"
#pragma tag RenderType Opaque
#pragma property _MainTex texture
#pragma property _Color color 1 1 1 1
#pragma property _EmissionColor color 0 0 0 1
#pragma property _NightEmission color 0 0 0 1
#pragma property _NightAmbient color 0.42 0.5 0.75 1

#pragma pass

VARYING vec3 vPosition;
VARYING vec3 vNormal;
VARYING vec4 vColor;
VARYING vec2 vUv;

#ifdef VERTEX
uniform vec4 _MainTex_ST;
uniform vec4 _Color;

void main() {
    vPosition = WorldPosition();
    vNormal = WorldNormal();
    vColor = aColor * _Color;
    vUv = Tile(aUv, _MainTex_ST);
    gl_Position = ClipPosition(vPosition);
}
#else
uniform sampler2D _MainTex;
uniform vec4 _EmissionColor;
uniform vec4 _NightEmission;
uniform vec4 _NightAmbient;
// x: 0 by day to 1 at night; w is 789 once the scene's day-night has set it.
uniform vec4 _DayNightParams;

void main() {
    float night = abs(_DayNightParams.w - 789.0) < 0.5 ? clamp(_DayNightParams.x, 0.0, 1.0) : 0.0;
    vec4 albedo = texture(_MainTex, vUv) * vColor;
    vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
    float facing = max(dot(normal, _LightDirection.xyz), 0.0);
    vec3 ambient = _AmbientColor.rgb * mix(vec3(1.0), _NightAmbient.rgb, night);
    vec3 light = ambient + _LightColor.rgb * facing * Sunlight(vPosition);
    vec3 glow = _EmissionColor.rgb + _NightEmission.rgb * night;
    oColor = vec4(ApplyFog(albedo.rgb * light + glow, vPosition), albedo.a);
}
#endif

// The village's look: a matt surface under the brightest light and the ambient light, dimmed and cooled by night, and
// with a glow of its own (windows, lanterns) that grows as the night comes.
#pragma shader "Kage/Scenery"
#pragma tag RenderType Opaque
#pragma property _MainTex texture
#pragma property _Color color 1 1 1 1
#pragma property _EmissionColor color 0 0 0 1
#pragma property _NightEmission color 0 0 0 1
#pragma property _NightAmbient color 0.42 0.5 0.75 1
// How much of the surface is drawn, 1 whole: less where it stands between the camera and the player (FadeInSight),
// as a fine screen-door pattern that keeps it opaque and sorted with the scenery. Whoever fades it turns FADE on as
// well: a pass that may discard pixels costs the software renderer its early depth test and the pattern's work at
// every pixel, faded or not.
#pragma property _Fade float 1
#pragma keywords PUDDLE_PROCEDURAL SNOW_ON_PROCEDURAL CURVE_FOG FADE

#pragma pass

VARYING vec3 vPosition;
VARYING vec3 vNormal;
VARYING vec4 vColor;
VARYING vec2 vUv;
// The curve fog's colour at the vertex, and in a how thick it is there by height.
VARYING vec4 vFogTint;
// The ambient light and the glow, which depend on the material and the hour alone: the same for the whole draw, so
// worked out for each vertex rather than for each of the many pixels, where the software renderer pays for them.
flat VARYING vec3 vAmbient;
flat VARYING vec3 vGlow;

#ifdef VERTEX
uniform vec4 _MainTex_ST;
uniform vec4 _Color;
uniform vec4 _EmissionColor;
uniform vec4 _NightEmission;
uniform vec4 _NightAmbient;
// x: 0 by day to 1 at night; w is 789 once the scene's day-night has set it.
uniform vec4 _DayNightParams;

#ifdef CURVE_FOG
uniform vec4 _CurveFogH[64];
uniform vec4 _GndC[64];
uniform float _CurveFogHResolution;
uniform float _GndCResolution;
uniform vec4 _CurveFogParams;
uniform vec4 _GndCLightDir;

float HeightSample(int index) {
    vec4 entry = _CurveFogH[clamp(index / 4, 0, 63)];
    int lane = index - (index / 4) * 4;
    return lane == 0 ? entry.x : (lane == 1 ? entry.y : (lane == 2 ? entry.z : entry.w));
}

// The samples, over the lowest 24 m of the world, hold how thin the fog is; the multiplier thickens it. The ground
// colours run from the side away from the light to the side toward it.
vec4 FogTint(vec3 world) {
    float height = clamp(world.y / 24.0, 0.0, 1.0) * _CurveFogHResolution;
    int low = int(floor(height));
    float thin = mix(HeightSample(low), HeightSample(low + 1), fract(height));
    vec3 away = normalize(world - _CameraPosition.xyz);
    float side = clamp(dot(away, _GndCLightDir.xyz) * 0.5 + 0.5, 0.0, 1.0) * _GndCResolution;
    int at = int(floor(side));
    vec3 tint = mix(_GndC[clamp(at, 0, 63)].rgb, _GndC[clamp(at + 1, 0, 63)].rgb, fract(side));
    return vec4(tint, clamp((1.0 - thin) * _CurveFogParams.z, 0.0, 1.0));
}
#else
vec4 FogTint(vec3 world) { return vec4(0.0); }
#endif

#ifdef FADE
uniform float _Fade;
#endif

void main() {
    vPosition = WorldPosition();
    vNormal = WorldNormal();
    vColor = aColor * _Color;
    vUv = Tile(aUv, _MainTex_ST);
    vFogTint = FogTint(vPosition);
    float night = abs(_DayNightParams.w - 789.0) < 0.5 ? clamp(_DayNightParams.x, 0.0, 1.0) : 0.0;
    vAmbient = _AmbientColor.rgb * mix(vec3(1.0), _NightAmbient.rgb, night);
    vGlow = _EmissionColor.rgb + _NightEmission.rgb * night;
#ifdef FADE
    // A faded lantern's light is not left to shine through its pattern undimmed, nor to bloom as brightly.
    vGlow *= _Fade;
#endif
    gl_Position = ClipPosition(vPosition);
}
#else
uniform sampler2D _MainTex;

// Arithmetic alone, with no sine, which the weather's per-pixel noise would otherwise pay for four times.
float Hash(vec2 p) {
    vec3 q = fract(vec3(p.xyx) * 0.1031);
    q += dot(q, q.yzx + 33.33);
    return fract((q.x + q.y) * q.z);
}

float Noise(vec2 p) {
    vec2 i = floor(p);
    vec2 f = fract(p);
    f = f * f * (3.0 - 2.0 * f);
    return mix(mix(Hash(i), Hash(i + vec2(1, 0)), f.x), mix(Hash(i + vec2(0, 1)), Hash(i + vec2(1, 1)), f.x), f.y);
}

#ifdef PUDDLE_PROCEDURAL
uniform float _PuddleBlend;

// Darker, glossier ground where the rain gathers on level surfaces, in pools that grow with the blend.
vec3 Puddles(vec3 color, vec3 normal, vec3 world) {
    float level = smoothstep(0.85, 0.98, normal.y);
    float pool = smoothstep(0.62 - 0.25 * _PuddleBlend, 0.7 - 0.25 * _PuddleBlend, Noise(world.xz * 0.35));
    float wet = clamp(_PuddleBlend, 0.0, 1.0);
    color *= mix(1.0, 0.72, wet);
    vec3 toEye = normalize(_CameraPosition.xyz - world);
    float facing = max(dot(reflect(-_LightDirection.xyz, vec3(0.0, 1.0, 0.0)), toEye), 0.0);
    float gloss = facing * facing;
    gloss *= gloss;
    gloss *= gloss;
    gloss *= gloss;
    gloss *= gloss;
    vec3 sheen = mix(_FogColor.rgb, vec3(0.8, 0.85, 0.9), 0.5) * (0.25 + gloss);
    return mix(color, color * 0.6 + sheen * 0.5, pool * level * wet);
}
#else
vec3 Puddles(vec3 color, vec3 normal, vec3 world) { return color; }
#endif

#ifdef SNOW_ON_PROCEDURAL
uniform float _SnowBlend;

// Snow settles on whatever faces up, in drifts broken by noise, thicker as the blend grows.
vec3 Snow(vec3 color, vec3 normal, vec3 world, vec3 light) {
    float up = smoothstep(0.25, 0.7, normal.y);
    float drift = smoothstep(0.2, 0.6, Noise(world.xz * 0.8) * 0.6 + 0.4 * clamp(_SnowBlend, 0.0, 1.0) * 1.5);
    float cover = clamp(_SnowBlend, 0.0, 1.0) * up * drift * 0.9;
    return mix(color, vec3(0.82, 0.86, 0.92) * light, cover);
}
#else
vec3 Snow(vec3 color, vec3 normal, vec3 world, vec3 light) { return color; }
#endif

#ifdef CURVE_FOG
uniform vec4 _CurveFogParams;
uniform vec4 _CurveFogColorAdditive;

// The fog by distance from the eye (start to end), thickened as the vertex found it by height and coloured by the
// ground colours.
vec3 CurveFog(vec3 color, vec3 world) {
    float clarity = clamp(length(world - _CameraPosition.xyz) * _CurveFogParams.x + _CurveFogParams.y, 0.0, 1.0);
    return mix(color, vFogTint.rgb * _CurveFogColorAdditive.rgb, (1.0 - clarity) * vFogTint.a);
}
#else
vec3 CurveFog(vec3 color, vec3 world) { return color; }
#endif

uniform float _Fade;

// The threshold of a 4 by 4 ordered dither at this pixel, from 1/32 to 31/32.
float DitherThreshold() {
    ivec2 cell = ivec2(mod(gl_FragCoord.xy, 4.0));
    int index = cell.x + cell.y * 4;
    const float kOrder[16] = float[16](0.0, 8.0, 2.0, 10.0, 12.0, 4.0, 14.0, 6.0, 3.0, 11.0, 1.0, 9.0, 15.0, 7.0,
                                       13.0, 5.0);
    return (kOrder[index] + 0.5) / 16.0;
}

void main() {
#ifdef FADE
    if (_Fade < 1.0 && DitherThreshold() > _Fade) discard;
#endif
#ifdef WHITE_MAIN_TEX
    // The engine's white, which the software renderer would filter at every pixel to read 1.
    vec4 albedo = vColor;
#else
    vec4 albedo = texture(_MainTex, vUv) * vColor;
#endif
    vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
    float facing = max(dot(normal, _LightDirection.xyz), 0.0);
    vec3 light = vAmbient + _LightColor.rgb * facing * Sunlight(vPosition);
    vec3 lit = Snow(Puddles(albedo.rgb, normal, vPosition) * light, normal, vPosition, light);
    oColor = vec4(CurveFog(ApplyFog(lit + vGlow, vPosition), vPosition), albedo.a);
}
#endif

// The sky of a scene with a day and a night: a gradient that turns from day through dusk, whose glow lies toward the
// setting light, to night, soft clouds, the disc of whichever light is brightest (the sun, the low light of dusk or
// the moon), and by night the stars, over the glow of the night cube that the scene's day-night hands the material.
#pragma shader "Kage/DayNightSky"
#pragma queue 1000
#pragma property _TexNight texture
#pragma property _DayZenith color 0.30 0.56 0.86 1
#pragma property _DayHorizon color 0.78 0.88 0.93 1
#pragma property _DuskZenith color 0.22 0.28 0.52 1
#pragma property _DuskHorizon color 0.98 0.62 0.38 1
#pragma property _DuskAwayHorizon color 0.52 0.56 0.7 1
#pragma property _NightZenith color 0.02 0.03 0.09 1
#pragma property _NightHorizon color 0.09 0.12 0.24 1
#pragma property _CloudColor color 1 1 1 1
#pragma keywords RAIN_SKYBOX CURVE_FOG
// The engine turns on BELOW_HORIZON across the rows wholly below the horizon, where the clouds and the stars weigh
// nothing: the software renderer would work them out at every pixel all the same. Compiled ahead, since the camera
// may first look down to the horizon in the middle of play.
#pragma ahead BELOW_HORIZON
// The scene's day-night turns on NIGHT_LIGHTMAP or DAY_NIGHT_BLENDING from the first step of the dusk: by day the
// stars and the night cube are not compiled in, since the software renderer would work them out at every pixel. Their
// variants are compiled ahead, so that the dusk finds them made.
#pragma ahead NIGHT_LIGHTMAP DAY_NIGHT_BLENDING

#pragma pass
#pragma cull Off
#pragma zwrite Off

VARYING vec3 vDirection;
// What depends on the hour and the light alone, the same for every pixel of the sky: worked out for each vertex, where
// the software renderer would pay for it at every pixel. The night (0 by day to 1), the weights of the dusk in the
// day to dusk and dusk to night halves of the blend, the zenith's colour, the direction to the light and its bearing
// on the ground, the light's colour at its brightest 1, how the night dims the light's halo and its disc's colour,
// and the clouds' colour.
flat VARYING float vNight;
flat VARYING vec2 vDuskWeights;
flat VARYING vec3 vZenith;
flat VARYING vec3 vToLight;
flat VARYING vec2 vFlatLight;
flat VARYING vec3 vLight;
flat VARYING float vHaloDim;
flat VARYING vec3 vDiscColor;
flat VARYING vec3 vCloudColor;

uniform vec4 _DayZenith;
uniform vec4 _DuskZenith;
uniform vec4 _NightZenith;
uniform vec4 _CloudColor;
// x: 0 by day to 1 at night; w is 789 once the scene's day-night has set it.
uniform vec4 _DayNightParams;

float Night() { return abs(_DayNightParams.w - 789.0) < 0.5 ? clamp(_DayNightParams.x, 0.0, 1.0) : 0.0; }

// Day to dusk over the first half of the blend, dusk to night over the second, by the weights of each half.
vec3 ThroughDusk(vec3 day, vec3 dusk, vec3 night, float t, vec2 weights) {
    return t < 0.5 ? mix(day, dusk, weights.x) : mix(dusk, night, weights.y);
}

#ifdef VERTEX
void main() {
    vDirection = aPosition;
    float night = Night();
    vNight = night;
    vDuskWeights = vec2(smoothstep(0.0, 0.5, night), smoothstep(0.5, 1.0, night));
    vZenith = ThroughDusk(_DayZenith.rgb, _DuskZenith.rgb, _NightZenith.rgb, night, vDuskWeights);
    vec3 toLight = normalize(_LightDirection.xyz);
    vToLight = toLight;
    vFlatLight = toLight.xz / max(length(toLight.xz), 1e-3);
    vec3 light = _LightColor.rgb / max(max(_LightColor.r, max(_LightColor.g, _LightColor.b)), 1e-3);
    vLight = light;
    vHaloDim = 1.0 - 0.5 * night;
    vDiscColor = light * (1.1 - 0.25 * night);
    vCloudColor =
        _CloudColor.rgb * ThroughDusk(vec3(1.0), vec3(1.0, 0.7, 0.55), vec3(0.16, 0.19, 0.3), night, vDuskWeights);
    gl_Position = ClipPosition(WorldPosition());
    // Just short of the far plane, behind everything else.
    gl_Position.z = gl_Position.w * 0.999999;
}
#else
uniform samplerCube _TexNight;
uniform vec4 _DayHorizon;
uniform vec4 _DuskHorizon;
uniform vec4 _DuskAwayHorizon;
uniform vec4 _NightHorizon;
uniform samplerCube _RainCube;
uniform float _RainSkyboxBlend;
uniform vec4 _CurveFogColorAdditive;

float Hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }

float Noise(vec2 p) {
    vec2 i = floor(p);
    vec2 f = fract(p);
    f = f * f * (3.0 - 2.0 * f);
    return mix(mix(Hash(i), Hash(i + vec2(1, 0)), f.x), mix(Hash(i + vec2(0, 1)), Hash(i + vec2(1, 1)), f.x), f.y);
}

// Sharp points on a grid over the faces of a cube about the eye, one in some cells, a pixel or two across.
float Stars(vec3 direction) {
    vec3 a = abs(direction);
    vec2 face = a.x > a.y && a.x > a.z ? direction.yz / a.x : (a.y > a.z ? direction.xz / a.y : direction.xy / a.z);
    float major = a.x > a.y && a.x > a.z ? sign(direction.x) : (a.y > a.z ? 2.0 * sign(direction.y) : 3.0 * sign(direction.z));
    vec2 grid = face * 180.0;
    vec2 cell = floor(grid);
    float chance = Hash(cell + major * 17.0);
    if (chance < 0.93) return 0.0;
    vec2 place = vec2(Hash(cell + 0.37), Hash(cell + 0.71)) * 0.7 + 0.15;
    float size = fwidth(grid.x) * (0.8 + 1.2 * Hash(cell + 0.13));
    return smoothstep(size, 0.0, length(grid - cell - place)) * (0.4 + 0.6 * (chance - 0.93) / 0.07);
}

float Clouds(vec3 direction) {
    vec2 p = direction.xz / (direction.y + 0.18) * 1.6 + vec2(_Time.x * 0.004, 0.0);
    float n = Noise(p) * 0.55 + Noise(p * 2.1 + 3.7) * 0.3 + Noise(p * 4.3 + 9.1) * 0.15;
    return smoothstep(0.52, 0.78, n) * smoothstep(0.0, 0.25, direction.y);
}

void main() {
    vec3 direction = normalize(vDirection);
    float night = vNight;
    float up = clamp(direction.y, 0.0, 1.0);
    // The glow of dusk lies low on the side of the setting light; the rest of the horizon only dims.
    vec2 flatView = direction.xz / max(length(direction.xz), 1e-3);
    float sunward = pow(max(dot(vFlatLight, flatView), 0.0), 2.0);
    vec3 duskHorizon = mix(_DuskAwayHorizon.rgb, _DuskHorizon.rgb, sunward);
    vec3 horizon = ThroughDusk(_DayHorizon.rgb, duskHorizon, _NightHorizon.rgb, night, vDuskWeights);
    vec3 sky = mix(horizon, vZenith, pow(up, 0.55));

    float facing = max(dot(direction, vToLight), 0.0);
    sky += vLight * pow(facing, 24.0) * 0.25 * vHaloDim;

#ifndef BELOW_HORIZON
    sky = mix(sky, vCloudColor * (0.85 + 0.15 * up), Clouds(direction) * 0.85);
#endif

    float disc = smoothstep(0.9985, 0.9992, facing);
    sky = mix(sky, vDiscColor, disc);
#if (defined(NIGHT_LIGHTMAP) || defined(DAY_NIGHT_BLENDING)) && !defined(BELOW_HORIZON)
    // The stars and the night cube show only late in the dusk; the test on the night alone is the same for every
    // pixel, so the stars' cells and the cube's derivatives are sound within it.
    if (night > 0.55) {
        float starlight = smoothstep(0.55, 1.0, night) * smoothstep(0.02, 0.2, direction.y) * (1.0 - disc);
        sky += (texture(_TexNight, direction).rgb + vec3(Stars(direction))) * starlight;
    }
#endif

#ifdef RAIN_SKYBOX
    // A low grey overcast over the rain cube, which hides the sun and stars as the rain sets in.
    vec3 overcast = mix(vec3(0.42, 0.45, 0.5), vec3(0.6, 0.63, 0.67), pow(up, 0.6)) * (1.0 - 0.75 * night);
    overcast *= mix(vec3(1.0), texture(_RainCube, direction).rgb, 0.2);
    sky = mix(sky, overcast, clamp(_RainSkyboxBlend, 0.0, 1.0));
#endif
    // Down to the horizon the sky meets the fog, so that the far ground fades into it.
    float fogged = _FogParams.x > 0.5 ? 1.0 - smoothstep(-0.02, 0.14, direction.y) : 0.0;
    oColor = vec4(mix(sky, _FogColor.rgb, fogged), 1.0);
}
#endif

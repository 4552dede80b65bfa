// The ninjas' look: the sun's light in two bands, a lit side and a shaded one, with a faint rim on the sides; by night
// tinted with the scene's night colour for characters. The dressing room makes costume pieces glow: _FrontV above 0
// lightens a piece evenly, and _RimIntensity lights its edges, the sharper the higher _RimPower. The village's curve
// fog veils them as it veils the scenery (Scenery.shader works it out the same way), so that a boar in the far meadow
// does not stand out of the fog that hides the meadow itself.
#pragma shader "Kage/Toon"
#pragma tag RenderType Opaque
#pragma property _MainTex texture
#pragma property _Color color 1 1 1 1
#pragma property _ShadeColor color 0.55 0.6 0.75 1
#pragma property _RimColor color 1 1 1 0.06
#pragma property _FrontV float -1
#pragma property _RimPower float 2
#pragma property _RimIntensity float 0
#pragma property _SpecRange float 0.5
// How much of the body is drawn, 1 whole: less while the follow camera stands so near the player that his body would
// fill the picture (BodyNearCamera), through the screen-door pattern of Scenery.shader's fade, with FADE on as there.
#pragma property _Fade float 1
#pragma keywords SHADOW_OCCLUSION_CLEARLY SHADOW_OCCLUSION_BLURRY SELF_SHADOW CURVE_FOG FADE
// The glow of the edges is compiled in only under CEL_SHADING_RIM, which goes with a _RimIntensity other than 0 (the
// dressing room's pulse, a hit's flash): the software renderer would work it out at every pixel of every character.
// Its variants are compiled ahead, so that the first hit finds them made.
#pragma ahead CEL_SHADING_RIM

#pragma pass

VARYING vec3 vPosition;
VARYING vec3 vNormal;
VARYING vec2 vUv;
// The curve fog's colour at the vertex, and in a how thick it is there by height.
VARYING vec4 vFogTint;
// What depends on the material, the light and the hour alone: the same for the whole draw, so worked out for each
// vertex rather than for each of the many pixels, where the software renderer pays for them. The light's strength,
// the tint of the night, the weight of the rim and the glow of the front.
flat VARYING vec3 vStrength;
flat VARYING vec3 vNightTint;
flat VARYING float vRimWeight;
flat VARYING vec3 vFrontGlow;

#ifdef VERTEX
uniform vec4 _MainTex_ST;
uniform vec4 _RimColor;
uniform float _FrontV;
// x: 0 by day to 1 at night; w is 789 once the scene's day-night has set it.
uniform vec4 _DayNightParams;
uniform vec4 _DayNightRoleColor;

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

void main() {
    vPosition = WorldPosition();
    vNormal = WorldNormal();
    vUv = Tile(aUv, _MainTex_ST);
    vFogTint = FogTint(vPosition);
    vStrength = max(_LightColor.rgb, _AmbientColor.rgb);
    float night = abs(_DayNightParams.w - 789.0) < 0.5 ? clamp(_DayNightParams.x, 0.0, 1.0) : 0.0;
    vNightTint = mix(vec3(1.0), _DayNightRoleColor.rgb, night);
    vRimWeight = min(_RimColor.a, 0.06);
    vFrontGlow = vec3(0.35, 0.3, 0.15) * max(_FrontV, 0.0);
    gl_Position = ClipPosition(vPosition);
}
#else
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec4 _ShadeColor;
uniform vec4 _RimColor;
uniform float _RimPower;
uniform float _RimIntensity;

#if defined(SHADOW_OCCLUSION_CLEARLY) || defined(SHADOW_OCCLUSION_BLURRY)
// White where nothing stands between the point and the light; each map keeps a margin at its borders.
uniform sampler2D _ShadowOcclusionBlurRT;
uniform sampler2D _ShadowOcclusionOutlineBlurRT;
uniform mat4 _ShadowOcclusionVP;
uniform mat4 _ShadowOcclusionOutlineVP;
uniform float _ShadowOcclusionRTMargin;
uniform vec4 _ShadowOcclusionColor;

// 1 where the map is lit or where the point lies outside it.
float OcclusionIn(sampler2D map, mat4 toMap, vec3 world) {
    vec2 uv = (toMap * vec4(world, 1.0)).xy * 0.5 + 0.5;
    if (any(lessThan(uv, vec2(0.0))) || any(greaterThan(uv, vec2(1.0)))) return 1.0;
    uv = _ShadowOcclusionRTMargin + uv * (1.0 - 2.0 * _ShadowOcclusionRTMargin);
    return texture(map, uv).r;
}

vec3 OcclusionTint(vec3 world) {
#ifdef SHADOW_OCCLUSION_CLEARLY
    float lit = OcclusionIn(_ShadowOcclusionBlurRT, _ShadowOcclusionVP, world);
    lit = min(lit, OcclusionIn(_ShadowOcclusionOutlineBlurRT, _ShadowOcclusionOutlineVP, world));
#else
    float lit = OcclusionIn(_ShadowOcclusionOutlineBlurRT, _ShadowOcclusionOutlineVP, world);
#endif
    return mix(_ShadowOcclusionColor.rgb, vec3(1.0), lit);
}
#else
vec3 OcclusionTint(vec3 world) { return vec3(1.0); }
#endif

#ifdef SELF_SHADOW
uniform sampler2D _SelfShadowRT;
uniform mat4 _SelfShadowV;
uniform mat4 _SelfShadowVP;
uniform float _SelfShadowFarClipPlane;
uniform vec4 _SelfShadowRTSize;
uniform float _SelfSoftShadow;

float Unpack(vec4 bytes) { return dot(bytes, vec4(1.0, 1.0 / 255.0, 1.0 / 65025.0, 1.0 / 16581375.0)); }

float SelfShadowTap(vec2 uv, float depth) { return depth - 0.01 > Unpack(texture(_SelfShadowRT, uv)) ? 0.0 : 1.0; }

// 0 where another part of the character hides the point from the self-shadow camera.
float SelfLight(vec3 world) {
    vec2 uv = (_SelfShadowVP * vec4(world, 1.0)).xy * 0.5 + 0.5;
    if (any(lessThan(uv, vec2(0.0))) || any(greaterThan(uv, vec2(1.0)))) return 1.0;
    float depth = -(_SelfShadowV * vec4(world, 1.0)).z / max(_SelfShadowFarClipPlane, 1e-3);
    if (_SelfSoftShadow < 0.5) return SelfShadowTap(uv, depth);
    vec2 texel = _SelfShadowRTSize.zw;
    return 0.25 * (SelfShadowTap(uv + vec2(-0.5, -0.5) * texel, depth) +
                   SelfShadowTap(uv + vec2(0.5, -0.5) * texel, depth) +
                   SelfShadowTap(uv + vec2(-0.5, 0.5) * texel, depth) +
                   SelfShadowTap(uv + vec2(0.5, 0.5) * texel, depth));
}
#else
float SelfLight(vec3 world) { return 1.0; }
#endif

#ifdef CURVE_FOG
uniform vec4 _CurveFogParams;
uniform vec4 _CurveFogColorAdditive;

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
    vec4 albedo = _Color;
#else
    vec4 albedo = texture(_MainTex, vUv) * _Color;
#endif
    vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
    float lit = step(0.2, dot(normal, _LightDirection.xyz) * Sunlight(vPosition, normal)) * SelfLight(vPosition);
    vec3 light = mix(_ShadeColor.rgb, vec3(1.0), lit) * vStrength;
    light *= OcclusionTint(vPosition);
    light *= vNightTint;
    // The sides' faint rim stays faint whatever a hit has set its colour to: a hit flashes through the glow below,
    // whose intensity fades, and nothing sets the colour back.
    float rim = pow(1.0 - abs(normal.y), 4.0) * vRimWeight;
    vec3 glow = vFrontGlow;
#ifdef CEL_SHADING_RIM
    if (_RimIntensity > 0.0) {
        float edge = 1.0 - abs(dot(normal, normalize(_CameraPosition.xyz - vPosition)));
        glow += vec3(1.0, 0.85, 0.4) * pow(edge, max(_RimPower, 0.5)) * _RimIntensity * 0.25;
    }
#endif
    vec3 shaded = ApplyFog(albedo.rgb * light + _RimColor.rgb * rim + glow, vPosition);
    oColor = vec4(CurveFog(shaded, vPosition), albedo.a);
}
#endif

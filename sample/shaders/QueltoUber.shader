// The post-processing chain's one pass: the picture plus its bloom ("_BloomTex", "_Bloom_Settings".y strong), then
// graded through the colour lookups. A lookup is a strip of 32 slices of 32 x 32: red across a slice, green up it, blue
// from slice to slice; it is sampled spread over 256 slices of 32 x 32, one for each level of blue, 16 by 16 on a
// square ("_UserLutDayFine" and so on), so that a colour is graded in one tap. By keyword the day lookup blends to
// night by "_UserLutBlend", to the rainy day by "_UserLutDayBlendToDayRain", or the rainy day to night.
#pragma shader "Hidden/QueltoImageEffect/Uber Shader"
#pragma property _MainTex texture
#pragma property _BloomTex texture
#pragma property _Bloom_Settings vector 1 0 0 0
#pragma property _UserLutDay texture
#pragma property _UserLutNight texture
#pragma property _UserLutDayRain texture
#pragma property _UserLutDayFine texture
#pragma property _UserLutNightFine texture
#pragma property _UserLutDayRainFine texture
#pragma property _UserLutBlend float 0
#pragma property _UserLutDayBlendToDayRain float 0
#pragma keywords BLOOM USER_LUT USER_LUT_BLEND USER_LUT_NIGHT USER_LUT_DAY_RAIN USER_LUT_DAY_RAIN_BLEND_TO_NIGHT USER_LUT_DAY_BLEND_TO_DAY_RAIN

VARYING vec2 vUv;

#ifdef VERTEX
uniform vec4 _MainTex_ST;

void main() {
    vUv = Tile(aUv, _MainTex_ST);
    gl_Position = ClipPosition(WorldPosition());
}
#endif
#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform sampler2D _BloomTex;
uniform vec4 _Bloom_Settings;
uniform sampler2D _UserLutDayFine;
uniform sampler2D _UserLutNightFine;
uniform sampler2D _UserLutDayRainFine;
uniform float _UserLutBlend;
uniform float _UserLutDayBlendToDayRain;

vec3 Graded(sampler2D lut, vec3 color) {
    vec3 c = clamp(color, 0.0, 1.0);
    float level = floor(c.b * 255.0 + 0.5);
    vec2 slice = vec2(mod(level, 16.0), floor(level / 16.0)) * 32.0;
    // Half a texel in from each edge of a slice, so that neighbouring slices never bleed in.
    return texture(lut, (slice + 0.5 + c.rg * 31.0) / 512.0).rgb;
}
#endif

#pragma pass Combine
#pragma cull Off
#pragma zwrite Off
#ifdef FRAGMENT
void main() {
    // The picture is as large as the target, so each pixel takes its own texel, unfiltered.
    vec4 color = texelFetch(_MainTex, ivec2(vUv * vec2(textureSize(_MainTex, 0))), 0);
#ifdef BLOOM
    // The bloom is at most an eighth of the picture's size: one bilinear tap spreads it smoothly enough.
    color.rgb += texture(_BloomTex, vUv).rgb * _Bloom_Settings.y;
#endif
#ifdef USER_LUT
    vec3 day = Graded(_UserLutDayFine, color.rgb);
#if defined(USER_LUT_DAY_BLEND_TO_DAY_RAIN)
    day = mix(day, Graded(_UserLutDayRainFine, color.rgb), _UserLutDayBlendToDayRain);
#elif defined(USER_LUT_DAY_RAIN)
    day = Graded(_UserLutDayRainFine, color.rgb);
#endif
#if defined(USER_LUT_NIGHT)
    color.rgb = Graded(_UserLutNightFine, color.rgb);
#elif defined(USER_LUT_DAY_RAIN_BLEND_TO_NIGHT)
    color.rgb = mix(Graded(_UserLutDayRainFine, color.rgb), Graded(_UserLutNightFine, color.rgb), _UserLutBlend);
#elif defined(USER_LUT_BLEND)
    color.rgb = mix(day, Graded(_UserLutNightFine, color.rgb), _UserLutBlend);
#else
    color.rgb = day;
#endif
#endif
    oColor = color;
}
#endif

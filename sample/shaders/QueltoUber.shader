// The post-processing chain's one pass: the picture plus its bloom ("_BloomTex", "_Bloom_Settings".y strong), then graded through the colour lookups. A lookup is a strip of 32 slices of
// 32 x 32: red across a slice, green up it, blue from slice to slice. By keyword the day lookup blends to night by
// "_UserLutBlend", to the rainy day by "_UserLutDayBlendToDayRain", or the rainy day to night.
#pragma shader "Hidden/QueltoImageEffect/Uber Shader"
#pragma property _MainTex texture
#pragma property _BloomTex texture
#pragma property _Bloom_Settings vector 1 0 0 0
#pragma property _UserLutDay texture
#pragma property _UserLutNight texture
#pragma property _UserLutDayRain texture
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
uniform sampler2D _UserLutDay;
uniform sampler2D _UserLutNight;
uniform sampler2D _UserLutDayRain;
uniform float _UserLutBlend;
uniform float _UserLutDayBlendToDayRain;

vec3 Graded(sampler2D lut, vec3 color) {
    vec3 c = clamp(color, 0.0, 1.0);
    float slice = c.b * 31.0;
    float lower = floor(slice);
    // Half a texel in from each edge of a slice, so that neighbouring slices never bleed in.
    vec2 inSlice = vec2(0.5 + c.r * 31.0, 0.5 + c.g * 31.0) / vec2(1024.0, 32.0);
    vec3 a = texture(lut, inSlice + vec2(lower / 32.0, 0.0)).rgb;
    vec3 b = texture(lut, inSlice + vec2(min(lower + 1.0, 31.0) / 32.0, 0.0)).rgb;
    return mix(a, b, slice - lower);
}
#endif

#pragma pass Combine
#pragma cull Off
#pragma zwrite Off
#ifdef FRAGMENT
void main() {
    vec4 color = texture(_MainTex, vUv);
#ifdef BLOOM
    // The bloom is at most an eighth of the picture's size: one bilinear tap spreads it smoothly enough.
    color.rgb += texture(_BloomTex, vUv).rgb * _Bloom_Settings.y;
#endif
#ifdef USER_LUT
    vec3 day = Graded(_UserLutDay, color.rgb);
#if defined(USER_LUT_DAY_BLEND_TO_DAY_RAIN)
    day = mix(day, Graded(_UserLutDayRain, color.rgb), _UserLutDayBlendToDayRain);
#elif defined(USER_LUT_DAY_RAIN)
    day = Graded(_UserLutDayRain, color.rgb);
#endif
#if defined(USER_LUT_NIGHT)
    color.rgb = Graded(_UserLutNight, color.rgb);
#elif defined(USER_LUT_DAY_RAIN_BLEND_TO_NIGHT)
    color.rgb = mix(Graded(_UserLutDayRain, color.rgb), Graded(_UserLutNight, color.rgb), _UserLutBlend);
#elif defined(USER_LUT_BLEND)
    color.rgb = mix(day, Graded(_UserLutNight, color.rgb), _UserLutBlend);
#else
    color.rgb = day;
#endif
#endif
    oColor = color;
}
#endif

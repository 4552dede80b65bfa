// Painterly looks, one pass each: 0 pencil strokes, 1 soft pencil, 2 gouache, 3 outlines over the picture. Edges come
// from the brightness slope of "_SrcTex", scaled by "_MagicSensitivity" above "_MagicGradThresh"; the noise texture
// gives the strokes their grain. "_Blend" mixes the look over the picture, "_Overlay" multiplies it instead.
#pragma shader "Hidden/StylizedImageEffect"
#pragma property _MainTex texture
#pragma property _SrcTex texture
#pragma property iChannel1 texture
#pragma property _NoiseTex texture
#pragma property _NoiseTexSize vector 1 1 1 1
#pragma property _Blend float 1
#pragma property _Intensity float 1
#pragma property _Grayscale float 0
#pragma property _MagicColor float 0.2
#pragma property _MagicSensitivity float 5
#pragma property _MagicGradThresh float 0.01
#pragma property _Overlay float 0

VARYING vec2 vUv;

#ifdef VERTEX
uniform vec4 _MainTex_ST;

void main() {
    vUv = Tile(aUv, _MainTex_ST);
    gl_Position = ClipPosition(WorldPosition());
}
#endif
#ifdef FRAGMENT
uniform sampler2D _SrcTex;
uniform sampler2D iChannel1;
uniform sampler2D _NoiseTex;
uniform vec4 _SrcTex_TexelSize;
uniform vec4 _NoiseTexSize;
uniform float _Blend;
uniform float _Intensity;
uniform float _Grayscale;
uniform float _MagicColor;
uniform float _MagicSensitivity;
uniform float _MagicGradThresh;
uniform float _Overlay;

float Brightness(vec2 uv) { return dot(texture(_SrcTex, uv).rgb, vec3(0.299, 0.587, 0.114)); }

float Edge(vec2 uv) {
    vec2 t = _SrcTex_TexelSize.xy;
    float gx = Brightness(uv + vec2(t.x, 0)) - Brightness(uv - vec2(t.x, 0));
    float gy = Brightness(uv + vec2(0, t.y)) - Brightness(uv - vec2(0, t.y));
    return clamp((length(vec2(gx, gy)) - _MagicGradThresh) * _MagicSensitivity, 0.0, 1.0);
}

float Grain(vec2 uv) {
    vec2 texels = uv / _SrcTex_TexelSize.xy * _NoiseTexSize.xy;
    return texture(_NoiseTex, texels).r;
}

vec4 Finish(vec3 look) {
    vec4 color = texture(iChannel1, vUv);
    if (_Grayscale > 0.5) look = vec3(dot(look, vec3(0.299, 0.587, 0.114)));
    vec3 shown = _Overlay > 0.5 ? color.rgb * look : look;
    return vec4(mix(color.rgb, shown, clamp(_Blend, 0.0, 1.0)), color.a);
}
#endif

#pragma pass Pencil
#pragma cull Off
#pragma zwrite Off
#ifdef FRAGMENT
void main() {
    float strokes = Edge(vUv) * _Intensity * (0.6 + 0.4 * Grain(vUv + vec2(vUv.y * 0.3, 0)));
    float shade = (1.0 - Brightness(vUv)) * _MagicColor * Grain(vUv * 0.5);
    oColor = Finish(vec3(1.0 - clamp(strokes + shade, 0.0, 1.0)));
}
#endif

#pragma pass SoftPencil
#pragma cull Off
#pragma zwrite Off
#ifdef FRAGMENT
void main() {
    float strokes = Edge(vUv) * _Intensity * Grain(vUv);
    vec3 paper = mix(vec3(1.0), texture(_SrcTex, vUv).rgb, _MagicColor);
    oColor = Finish(paper * (1.0 - clamp(strokes, 0.0, 1.0)));
}
#endif

#pragma pass Gouache
#pragma cull Off
#pragma zwrite Off
#ifdef FRAGMENT
void main() {
    vec3 color = texture(_SrcTex, vUv).rgb;
    float levels = 4.0 + _Intensity * 4.0;
    vec3 poster = floor(color * levels + Grain(vUv) * 0.5) / levels;
    oColor = Finish(mix(color, poster, 0.8) * (1.0 - Edge(vUv) * _MagicColor));
}
#endif

#pragma pass Outline
#pragma cull Off
#pragma zwrite Off
#ifdef FRAGMENT
void main() {
    oColor = Finish(texture(_SrcTex, vUv).rgb * (1.0 - Edge(vUv) * _Intensity));
}
#endif

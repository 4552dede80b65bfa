// Rain on the lens: beads of water that bend the picture behind them, gathering as the camera looks up, and the trail
// of a finger that wipes them away and slowly mists over again. Passes: 0 the beads over a small copy of the picture,
// 1 the beads over the picture, 2 the finger's stamp, 3 the wiped canvas, 4 its copy.
#pragma shader "Hidden/ScreenRain"
#pragma property _MainTex texture
#pragma keywords WIPE

VARYING vec2 vUv;

#ifdef VERTEX
void main() {
    vUv = aUv;
    gl_Position = ClipPosition(WorldPosition());
}
#else
uniform sampler2D _MainTex;
uniform sampler2D _SrcTex;
uniform sampler2D _WipeTex;
uniform sampler2D _WipeCanvasTex;
uniform sampler2D _WipeCanvas2Tex;
uniform vec4 _WipeScreenPos;
uniform vec4 _WipeScreenSize;
uniform vec4 _WipeSize;
uniform float _Blend;
uniform float _MoreRainAmount;

float Hash(vec2 p) { return fract(sin(dot(p, vec2(12.9898, 78.233))) * 43758.5453); }

// One layer of beads on a grid of `cells`: the offset by which a bead bends the picture in xy, and its cover in z.
vec3 Beads(vec2 uv, float cells, float seed) {
    vec2 aspect = vec2(_ScreenParams.x / max(_ScreenParams.y, 1.0), 1.0);
    vec2 grid = uv * aspect * cells;
    vec2 cell = floor(grid);
    float chance = Hash(cell + seed);
    // Beads come and go, each on its own clock.
    float life = fract(_Time.x * (0.08 + 0.12 * chance) + chance);
    float shown = step(1.0 - 0.55 * clamp(_MoreRainAmount, 0.0, 2.0), chance) * smoothstep(0.0, 0.1, life) *
                  (1.0 - smoothstep(0.8, 1.0, life));
    vec2 centre = vec2(Hash(cell + seed + 0.3), Hash(cell + seed + 0.7)) * 0.6 + 0.2;
    vec2 away = grid - cell - centre;
    float radius = 0.12 + 0.16 * Hash(cell + seed + 0.9);
    float inside = 1.0 - smoothstep(radius * 0.8, radius, length(away));
    return vec3(-away * inside * 0.6 / cells, inside * shown);
}
#endif

#pragma pass Beads
#pragma cull Off
#pragma zwrite Off
#pragma ztest Always
#ifdef FRAGMENT
void main() {
    vec3 big = Beads(vUv, 9.0, 1.0);
    vec3 small = Beads(vUv, 23.0, 7.0);
    vec3 bead = big.z > small.z ? big : small;
    vec3 picture = texture(_MainTex, vUv + bead.xy).rgb;
    // A little brighter at the top of a bead, where the sky shows through it.
    oColor = vec4(picture * (1.0 + 0.15 * bead.z), bead.z);
}
#endif

#pragma pass Over
#pragma cull Off
#pragma zwrite Off
#pragma ztest Always
#ifdef FRAGMENT
void main() {
    vec4 beads = texture(_MainTex, vUv);
    vec3 picture = texture(_SrcTex, vUv).rgb;
    float cover = beads.a * clamp(_Blend, 0.0, 1.0);
#ifdef WIPE
    cover *= 1.0 - clamp(texture(_WipeCanvasTex, vUv).r, 0.0, 1.0);
#endif
    oColor = vec4(mix(picture, beads.rgb, cover), 1.0);
}
#endif

#pragma pass Stamp
#pragma cull Off
#pragma zwrite Off
#pragma ztest Always
#ifdef FRAGMENT
void main() {
    vec2 pixel = vUv * _WipeScreenSize.xy;
    vec2 reach = max(_WipeSize.xy, vec2(0.01)) * 0.05 * _WipeScreenSize.y;
    float touched = 1.0 - smoothstep(0.6, 1.0, length((pixel - _WipeScreenPos.xy) / reach));
    oColor = vec4(vec3(touched), 1.0);
}
#endif

#pragma pass Canvas
#pragma cull Off
#pragma zwrite Off
#pragma ztest Always
#ifdef FRAGMENT
void main() {
    // What was wiped mists over again in a few seconds.
    float kept = max(texture(_WipeCanvas2Tex, vUv).r - _Time.y * 0.3, 0.0);
    oColor = vec4(vec3(max(kept, texture(_WipeTex, vUv).r)), 1.0);
}
#endif

#pragma pass Copy
#pragma cull Off
#pragma zwrite Off
#pragma ztest Always
#ifdef FRAGMENT
void main() { oColor = vec4(texture(_WipeCanvasTex, vUv).rgb, 1.0); }
#endif

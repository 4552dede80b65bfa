// The picture "_SrcTex" burning away over the live one ("_MainTex"). Passes 0 and 1 burn across the screen, up it when
// "_Vertical" is above 0 ("_Params".x leans the front), pass 1 from the other side after pass 0 in left-or-right mode;
// pass 2 burns from the middle outwards. A glowing rim runs ahead of the front.
#pragma shader "Hidden/BurningScreen"
#pragma property _MainTex texture
#pragma property _SrcTex texture
#pragma property _LeftOrRight float 0
#pragma property _Progress float 0
#pragma property _Vertical float 0
#pragma property _Params vector 0.35 0 0 0
#pragma property _Progress2 float 0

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
uniform sampler2D _SrcTex;
uniform float _LeftOrRight;
uniform float _Progress;
uniform float _Vertical;
uniform vec4 _Params;
uniform float _Progress2;

float Hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }

float Noise(vec2 p) {
    vec2 i = floor(p), f = fract(p);
    vec2 u = f * f * (3.0 - 2.0 * f);
    return mix(mix(Hash(i), Hash(i + vec2(1, 0)), u.x), mix(Hash(i + vec2(0, 1)), Hash(i + vec2(1, 1)), u.x), u.y);
}

// Where the front is at a place: what lies below `front` has burnt, the rim glows just above it.
vec4 Burn(vec4 unburnt, vec4 revealed, float place, float front) {
    float edge = front - place;
    if (edge > 0.0) return revealed;
    float rim = clamp(1.0 + edge * 8.0, 0.0, 1.0);
    vec3 glow = mix(vec3(1.0, 0.35, 0.05), vec3(0.1, 0.03, 0.0), clamp(-edge * 16.0, 0.0, 1.0));
    return vec4(mix(unburnt.rgb, glow, rim * rim), unburnt.a);
}

float Across(vec2 uv) {
    float lean = _Vertical > 0.0 ? uv.y : uv.x;
    return lean * (1.0 + _Params.x) + abs(uv.y - 0.5) * _Params.x * (_Vertical > 0.0 ? 0.0 : 1.0);
}
#endif

#pragma pass Across
#pragma cull Off
#pragma zwrite Off
#ifdef FRAGMENT
void main() {
    float place = Across(vUv) + Noise(vUv * 9.0) * 0.6 + Noise(vUv * 31.0) * 0.2;
    oColor = Burn(texture(_SrcTex, vUv), texture(_MainTex, vUv), place, _Progress);
}
#endif

#pragma pass Back
#pragma cull Off
#pragma zwrite Off
#ifdef FRAGMENT
void main() {
    vec2 mirrored = vec2(1.0 - vUv.x, vUv.y);
    float place = Across(mirrored) + Noise(mirrored * 9.0) * 0.6 + Noise(mirrored * 31.0) * 0.2;
    vec4 burnt = texture(_MainTex, vUv);
    oColor = _LeftOrRight > 0.5 ? Burn(burnt, vec4(0, 0, 0, 1), place, _Progress) : burnt;
}
#endif

#pragma pass Outwards
#pragma cull Off
#pragma zwrite Off
#ifdef FRAGMENT
void main() {
    float place = length(vUv - 0.5) * 4.0 + Noise(vUv * 9.0) * 1.2 + Noise(vUv * 31.0) * 0.4;
    oColor = Burn(texture(_SrcTex, vUv), texture(_MainTex, vUv), place, _Progress2);
}
#endif

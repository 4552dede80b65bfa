// The camera's blur: pass 0 shrinks the picture with four bilinear taps, passes 1 and 2 blur it up and down, then
// across, with seven taps _DownSampleValue texels apart.
#pragma shader "Kotrel_Blur"
#pragma property _MainTex texture
#pragma property _DownSampleValue float 1

VARYING vec2 vUv;

#ifdef VERTEX
uniform vec4 _MainTex_ST;

void main() {
    vUv = Tile(aUv, _MainTex_ST);
    gl_Position = ClipPosition(WorldPosition());
}
#else
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform float _DownSampleValue;

const float kWeights[4] = float[4](0.324, 0.232, 0.0855, 0.0205);

vec4 Along(vec2 step) {
    vec4 sum = texture(_MainTex, vUv) * kWeights[0];
    for (int i = 1; i < 4; ++i) {
        sum += (texture(_MainTex, vUv + step * float(i)) + texture(_MainTex, vUv - step * float(i))) * kWeights[i];
    }
    return sum;
}
#endif

#pragma pass Shrink
#pragma cull Off
#pragma zwrite Off
#ifdef FRAGMENT
void main() {
    vec2 d = _MainTex_TexelSize.xy * (0.5 + _DownSampleValue * 0.5);
    oColor = (texture(_MainTex, vUv + vec2(d.x, d.y)) + texture(_MainTex, vUv + vec2(-d.x, d.y)) +
              texture(_MainTex, vUv + vec2(d.x, -d.y)) + texture(_MainTex, vUv + vec2(-d.x, -d.y))) * 0.25;
}
#endif

#pragma pass Vertical
#pragma cull Off
#pragma zwrite Off
#ifdef FRAGMENT
void main() { oColor = Along(vec2(0.0, _MainTex_TexelSize.y * _DownSampleValue)); }
#endif

#pragma pass Horizontal
#pragma cull Off
#pragma zwrite Off
#ifdef FRAGMENT
void main() { oColor = Along(vec2(_MainTex_TexelSize.x * _DownSampleValue, 0.0)); }
#endif

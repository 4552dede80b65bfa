// A soft glow: passes 0 to 2 blur the picture as the camera's blur does, pass 3 lays the blur over the sharp
// picture "_SourceTex" in soft light, by "_BlendFactor".
#pragma shader "Hidden/SoftLightEffect"
#pragma property _MainTex texture
#pragma property _SourceTex texture
#pragma property _DownSampleValue float 1
#pragma property _BlendFactor float 0.35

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
uniform sampler2D _SourceTex;
uniform vec4 _MainTex_TexelSize;
uniform float _DownSampleValue;
uniform float _BlendFactor;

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
    oColor = (texture(_MainTex, vUv + d) + texture(_MainTex, vUv - d) + texture(_MainTex, vUv + vec2(d.x, -d.y)) +
              texture(_MainTex, vUv + vec2(-d.x, d.y))) * 0.25;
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

#pragma pass Blend
#pragma cull Off
#pragma zwrite Off
#ifdef FRAGMENT
void main() {
    vec4 base = texture(_SourceTex, vUv);
    vec3 glow = texture(_MainTex, vUv).rgb;
    vec3 soft = (1.0 - 2.0 * glow) * base.rgb * base.rgb + 2.0 * glow * base.rgb;
    oColor = vec4(mix(base.rgb, soft, clamp(_BlendFactor * 2.0, 0.0, 1.0)), base.a);
}
#endif

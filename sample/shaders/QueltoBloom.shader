// The bloom pyramid of the post-processing chain. Pass 0 keeps what is brighter than "_Threshold", with a soft knee
// ("_Curve": threshold - knee, 2 knee, 0.25 / knee); pass 1 halves it with a wide filter that tames flicker, pass 2
// halves it again, and pass 3 grows it back over "_BaseTex", "_SampleScale" texels wide.
#pragma shader "Hidden/QueltoImageEffect/Bloom"
#pragma property _MainTex texture
#pragma property _BaseTex texture
#pragma property _Threshold float 1
#pragma property _Curve vector 0.5 1 0.5 0
#pragma property _SampleScale float 1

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
uniform sampler2D _BaseTex;
uniform vec4 _MainTex_TexelSize;
uniform float _Threshold;
uniform vec4 _Curve;
uniform float _SampleScale;

float Brightness(vec3 c) { return max(c.r, max(c.g, c.b)); }

vec3 FourTaps(vec2 uv, float spread) {
    vec4 d = _MainTex_TexelSize.xyxy * vec4(-1.0, -1.0, 1.0, 1.0) * spread;
    return (texture(_MainTex, uv + d.xy).rgb + texture(_MainTex, uv + d.zy).rgb + texture(_MainTex, uv + d.xw).rgb +
            texture(_MainTex, uv + d.zw).rgb) * 0.25;
}
#endif

#pragma pass Prefilter
#pragma cull Off
#pragma zwrite Off
#ifdef FRAGMENT
void main() {
    vec3 color = FourTaps(vUv, 1.0);
    float bright = Brightness(color);
    float soft = clamp(bright - _Curve.x, 0.0, _Curve.y);
    soft = soft * soft * _Curve.z;
    float kept = max(soft, bright - _Threshold) / max(bright, 1e-5);
    oColor = vec4(color * kept, 1.0);
}
#endif

#pragma pass FirstDownsample
#pragma cull Off
#pragma zwrite Off
#ifdef FRAGMENT
void main() {
    // Weighted by brightness, so that one hot pixel cannot blink the whole bloom.
    vec4 d = _MainTex_TexelSize.xyxy * vec4(-1.0, -1.0, 1.0, 1.0);
    vec3 a = texture(_MainTex, vUv + d.xy).rgb, b = texture(_MainTex, vUv + d.zy).rgb;
    vec3 c = texture(_MainTex, vUv + d.xw).rgb, e = texture(_MainTex, vUv + d.zw).rgb;
    float wa = 1.0 / (Brightness(a) + 1.0), wb = 1.0 / (Brightness(b) + 1.0);
    float wc = 1.0 / (Brightness(c) + 1.0), we = 1.0 / (Brightness(e) + 1.0);
    oColor = vec4((a * wa + b * wb + c * wc + e * we) / (wa + wb + wc + we), 1.0);
}
#endif

#pragma pass Downsample
#pragma cull Off
#pragma zwrite Off
#ifdef FRAGMENT
void main() { oColor = vec4(FourTaps(vUv, 1.0), 1.0); }
#endif

#pragma pass Upsample
#pragma cull Off
#pragma zwrite Off
#ifdef FRAGMENT
void main() {
    vec3 grown = FourTaps(vUv, _SampleScale * 0.5);
    oColor = vec4(texture(_BaseTex, vUv).rgb + grown, 1.0);
}
#endif

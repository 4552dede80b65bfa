// Depth of field. Pass 0 blurs along "_offset" (in texels); pass 1 mixes the sharp picture with the blur "_BlurTex" by
// how far each pixel's depth lies from the focus "_focalDistance" (a share of the clip range), nearer or farther, each
// side scaled by its own factor.
#pragma shader "Unlit/Kotrel_PostEffect_DepthOfField"
#pragma property _MainTex texture
#pragma property _BlurTex texture
#pragma property _offset vector 0 1 0 0
#pragma property _focalDistance float 0.1
#pragma property _nearBlurScale float 0
#pragma property _farBlurScale float 50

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
uniform sampler2D _BlurTex;
uniform vec4 _MainTex_TexelSize;
uniform vec4 _offset;
uniform float _focalDistance;
uniform float _nearBlurScale;
uniform float _farBlurScale;
uniform sampler2D _CameraDepthTexture;
// Near, far, 1 when orthographic.
uniform vec4 _CameraDepthParams;

// The depth of a pixel as a share of the clip range past the near plane.
float DepthFraction(vec2 uv) {
    float d = texture(_CameraDepthTexture, uv).r;
    float n = _CameraDepthParams.x, f = max(_CameraDepthParams.y, n + 0.001);
    float eye = _CameraDepthParams.z > 0.5 ? mix(n, f, d) : n * f / (f - d * (f - n));
    return (eye - n) / (f - n);
}
#endif

#pragma pass Blur
#pragma cull Off
#pragma zwrite Off
#ifdef FRAGMENT
void main() {
    vec2 step = _offset.xy * _MainTex_TexelSize.xy;
    vec4 sum = texture(_MainTex, vUv) * 0.4;
    sum += (texture(_MainTex, vUv + step) + texture(_MainTex, vUv - step)) * 0.2;
    sum += (texture(_MainTex, vUv + step * 2.0) + texture(_MainTex, vUv - step * 2.0)) * 0.1;
    oColor = sum;
}
#endif

#pragma pass Combine
#pragma cull Off
#pragma zwrite Off
#ifdef FRAGMENT
void main() {
    float depth = DepthFraction(vUv);
    float away = depth - _focalDistance;
    float amount = away > 0.0 ? away * _farBlurScale : -away * _nearBlurScale;
    oColor = mix(texture(_MainTex, vUv), texture(_BlurTex, vUv), clamp(amount, 0.0, 1.0));
}
#endif

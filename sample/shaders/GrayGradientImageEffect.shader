// Grey by depth: the nearest share of the depth ("_Range" is 1 / (1 - range)) keeps its colour, beyond it the picture
// fades to its tinted grey by "_Intensity". Both keywords read the camera's depth, which is all that the camera keeps.
#pragma shader "Hiddel/Quetlo/GrayGradientImageEffect"
#pragma property _MainTex texture
#pragma property _Range float 1
#pragma property _Tint color 1 1 1 1
#pragma property _Intensity float 1
#pragma keywords _DEPTH _DEPTH_NORMALS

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
uniform float _Range;
uniform vec4 _Tint;
uniform float _Intensity;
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

#pragma pass Gray
#pragma cull Off
#pragma zwrite Off
#ifdef FRAGMENT
void main() {
    vec4 color = texture(_MainTex, vUv);
    float grey = dot(color.rgb, vec3(0.299, 0.587, 0.114));
    float t = clamp(DepthFraction(vUv) * _Range - _Range + 1.0, 0.0, 1.0);
    oColor = vec4(mix(color.rgb, vec3(grey) * _Tint.rgb, t * _Intensity), color.a);
}
#endif

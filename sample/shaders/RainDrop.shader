// Falling rain: pale, thin streaks, faded toward their ends. With FADE_ENABLED a streak also fades as it comes within
// _FadeDistance tenths of a metre of the eye, so that drops do not smear across the view.
#pragma shader "Kage/RainDrop"
#pragma queue 3000
#pragma tag RenderType Transparent
#pragma property _TintColor color 0.75 0.8 0.88 0.35
#pragma property _FadeDistance float 0.2
#pragma keywords FADE_ENABLED

#pragma pass
#pragma blend SrcAlpha OneMinusSrcAlpha
#pragma cull Off
#pragma zwrite Off

VARYING vec4 vColor;
VARYING vec2 vUv;
VARYING float vEye;

#ifdef VERTEX
uniform vec4 _TintColor;

void main() {
    vec3 position = WorldPosition();
    vColor = aColor * _TintColor;
    vUv = aUv;
    vEye = distance(position, _CameraPosition.xyz);
    gl_Position = ClipPosition(position);
}
#else
uniform float _FadeDistance;

void main() {
    float across = 1.0 - abs(vUv.x * 2.0 - 1.0);
    float along = sin(clamp(vUv.y, 0.0, 1.0) * 3.14159265);
    float alpha = vColor.a * across * along;
#ifdef FADE_ENABLED
    alpha *= smoothstep(0.0, max(_FadeDistance * 10.0, 1e-3), vEye - 0.5);
#endif
    oColor = vec4(vColor.rgb, alpha);
}
#endif

// The glow about a lantern at night: a soft halo that adds its "_Color" to what lies behind, strongest at the middle,
// which comes up with the night and fades out near the lens. Under FADE, while it stands between the camera and the
// player (FadeInSight), it adds only "_Fade" of that.
#pragma shader "Kage/NightGlow"
#pragma queue 3050
#pragma tag RenderType Transparent
#pragma property _Color color 1 0.7 0.35 0.8
#pragma property _Fade float 1
#pragma keywords FADE

#pragma pass
#pragma blend SrcAlpha One
#pragma cull Off
#pragma zwrite Off

VARYING vec3 vNormal;
VARYING vec3 vPosition;

#ifdef VERTEX
void main() {
    vPosition = WorldPosition();
    vNormal = WorldNormal();
    gl_Position = ClipPosition(vPosition);
}
#else
uniform vec4 _Color;
// x: 0 by day to 1 at night; w is 789 once the scene's day-night has set it.
uniform vec4 _DayNightParams;
uniform float _Fade;

void main() {
    vec3 toEye = normalize(_CameraPosition.xyz - vPosition);
    float middle = pow(abs(dot(normalize(vNormal), toEye)), 2.5);
    // The halo is shown from the first moment of dusk, and is lit as the dusk deepens rather than all at once.
    float night = abs(_DayNightParams.w - 789.0) < 0.5 ? clamp(_DayNightParams.x, 0.0, 1.0) : 1.0;
    // Within a couple of metres of the lens it fades out, as a glow about a lamp does to an eye that comes up to it:
    // added over all that lay behind it, a halo about the lens or a metre before it tinted the whole picture.
    float near = smoothstep(1.0, 2.5, distance(_CameraPosition.xyz, vPosition));
    oColor = vec4(_Color.rgb, _Color.a * middle * smoothstep(0.0, 1.0, night) * near);
#ifdef FADE
    oColor.a *= _Fade;
#endif
}
#endif

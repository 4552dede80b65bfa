// Still or moving water: the sky's colour alone (WATER_SIMPLE), or the scene mirrored in it (WATER_REFLECTIVE), or
// mirrored over what lies beneath it (WATER_REFRACTIVE), both shaken by two rolling waves. SPECULAR adds the sun's
// glint, FOAM a pale rim where the waves crest.
#pragma shader "Kage/Water"
#pragma tag RenderType Transparent
#pragma queue 2900
#pragma property _Color color 0.16 0.34 0.38 0.9
#pragma property _HorizonColor color 0.45 0.6 0.65 1
#pragma property _WaveScale float 0.06
#pragma property WaveSpeed vector 9 4.5 -8 -3.5
#pragma property _Distortion float 0.03
#pragma keywords WATER_SIMPLE WATER_REFLECTIVE WATER_REFRACTIVE SPECULAR FOAM

#pragma pass
#pragma blend SrcAlpha OneMinusSrcAlpha
#pragma zwrite Off
#pragma cull Off

VARYING vec3 vPosition;
VARYING vec4 vClip;
VARYING vec4 vWaves;

uniform vec4 _WaveOffset;
uniform vec4 _WaveScale4;

#ifdef VERTEX
void main() {
    vPosition = WorldPosition();
    vWaves = vPosition.xzxz * _WaveScale4 + _WaveOffset;
    vClip = ClipPosition(vPosition);
    gl_Position = vClip;
}
#else
uniform vec4 _Color;
uniform vec4 _HorizonColor;
uniform float _Distortion;
uniform sampler2D _ReflectionTex;
uniform sampler2D _RefractionTex;
uniform vec4 _QueltoWaterLightDir;

// A surface normal from two sets of crossing ripples, each a fraction of a wave wide.
vec3 Ripples() {
    vec4 phase = vWaves * 6.2831853;
    vec2 slope = vec2(cos(phase.x) + 0.6 * cos(phase.z), cos(phase.y) + 0.6 * cos(phase.w));
    return normalize(vec3(slope.x * 0.15, 1.0, slope.y * 0.15));
}

void main() {
    vec3 normal = Ripples();
    vec3 toEye = normalize(_CameraPosition.xyz - vPosition);
    float fresnel = pow(1.0 - clamp(dot(toEye, vec3(0.0, 1.0, 0.0)), 0.0, 1.0), 3.0);
    vec2 screen = vClip.xy / vClip.w * 0.5 + 0.5;
    vec2 shaken = screen + normal.xz * _Distortion;
    vec3 color = mix(_Color.rgb, _HorizonColor.rgb, fresnel);
    float alpha = _Color.a;
#if defined(WATER_REFLECTIVE) || defined(WATER_REFRACTIVE)
    vec3 mirrored = texture(_ReflectionTex, shaken).rgb;
#ifdef WATER_REFRACTIVE
    vec3 beneath = texture(_RefractionTex, screen + normal.xz * _Distortion * 0.5).rgb * _Color.rgb * 2.0;
    color = mix(beneath, mirrored, clamp(0.35 + fresnel, 0.0, 1.0));
    alpha = 1.0;
#else
    color = mix(color, mirrored, clamp(0.45 + fresnel * 0.5, 0.0, 1.0));
#endif
#endif
#ifdef SPECULAR
    // The water's own light when the scene has one, else the sun.
    bool ownLight = dot(_QueltoWaterLightDir.xyz, _QueltoWaterLightDir.xyz) > 0.0;
    vec3 sun = ownLight ? normalize(_QueltoWaterLightDir.xyz) : _LightDirection.xyz;
    vec3 halfway = normalize(sun + toEye);
    color += _LightColor.rgb * pow(max(dot(normal, halfway), 0.0), 240.0) * 0.45;
#endif
#ifdef FOAM
    float crest = smoothstep(0.8, 1.0, sin(vWaves.x * 6.2831853) * sin(vWaves.y * 6.2831853));
    color = mix(color, vec3(0.9), crest * 0.35);
#endif
    oColor = vec4(ApplyFog(color, vPosition), alpha);
}
#endif

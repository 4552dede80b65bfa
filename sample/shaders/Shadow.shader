// The disc that stands for a unit's shadow on the ground: a flat colour whatever the light, veiled by the village's
// curve fog as the ground under it is (Scenery.shader works the fog out the same way), so that a unit far off in the
// fog leaves no dark mark where it stands.
#pragma shader "Kage/Shadow"
#pragma tag RenderType Opaque
#pragma property _Color color 0.1 0.16 0.1 1
#pragma keywords CURVE_FOG

#pragma pass

VARYING vec3 vPosition;
// The curve fog's colour at the vertex, and in a how thick it is there by height.
VARYING vec4 vFogTint;

#ifdef VERTEX
#ifdef CURVE_FOG
uniform vec4 _CurveFogH[64];
uniform vec4 _GndC[64];
uniform float _CurveFogHResolution;
uniform float _GndCResolution;
uniform vec4 _CurveFogParams;
uniform vec4 _GndCLightDir;

float HeightSample(int index) {
    vec4 entry = _CurveFogH[clamp(index / 4, 0, 63)];
    int lane = index - (index / 4) * 4;
    return lane == 0 ? entry.x : (lane == 1 ? entry.y : (lane == 2 ? entry.z : entry.w));
}

vec4 FogTint(vec3 world) {
    float height = clamp(world.y / 24.0, 0.0, 1.0) * _CurveFogHResolution;
    int low = int(floor(height));
    float thin = mix(HeightSample(low), HeightSample(low + 1), fract(height));
    vec3 away = normalize(world - _CameraPosition.xyz);
    float side = clamp(dot(away, _GndCLightDir.xyz) * 0.5 + 0.5, 0.0, 1.0) * _GndCResolution;
    int at = int(floor(side));
    vec3 tint = mix(_GndC[clamp(at, 0, 63)].rgb, _GndC[clamp(at + 1, 0, 63)].rgb, fract(side));
    return vec4(tint, clamp((1.0 - thin) * _CurveFogParams.z, 0.0, 1.0));
}
#else
vec4 FogTint(vec3 world) { return vec4(0.0); }
#endif

void main() {
    vPosition = WorldPosition();
    vFogTint = FogTint(vPosition);
    gl_Position = ClipPosition(vPosition);
}
#else
uniform vec4 _Color;

#ifdef CURVE_FOG
uniform vec4 _CurveFogParams;
uniform vec4 _CurveFogColorAdditive;

vec3 CurveFog(vec3 color, vec3 world) {
    float clarity = clamp(length(world - _CameraPosition.xyz) * _CurveFogParams.x + _CurveFogParams.y, 0.0, 1.0);
    return mix(color, vFogTint.rgb * _CurveFogColorAdditive.rgb, (1.0 - clarity) * vFogTint.a);
}
#else
vec3 CurveFog(vec3 color, vec3 world) { return color; }
#endif

void main() {
    oColor = vec4(CurveFog(ApplyFog(_Color.rgb, vPosition), vPosition), 1.0);
}
#endif

// Stands in front of every shader. Each pass is compiled twice, once with VERTEX defined and once with FRAGMENT.
precision highp float;
precision highp int;

layout(std140) uniform View {
    mat4 _View;
    mat4 _Projection;
    mat4 _ViewProjection;
    mat4 _WorldToShadow;
    vec4 _CameraPosition;
    vec4 _LightDirection;  // xyz: towards the light; w: the strength of its shadows
    vec4 _LightColor;
    vec4 _AmbientColor;
    vec4 _FogColor;
    vec4 _FogParams;       // x: 0 none, 1 linear, 2 exponential, 3 squared; y: start; z: end; w: density
    vec4 _Time;            // x: game seconds since the scene was loaded; y: of this frame
    vec4 _ScreenParams;    // the size of the viewport, then of one of its pixels
};

vec2 Tile(vec2 uv, vec4 scaleOffset) { return uv * scaleOffset.xy + scaleOffset.zw; }

// How much of a surface's own colour is left after the fog. The engine defines the keyword of the view's fog mode
// (none, FOG_LINEAR, FOG_EXP or FOG_EXP2, as _FogParams.x gives it), so that a shader carries only that mode's work:
// the software renderer works out both sides of a branch for every pixel.
float FogClarity(vec3 worldPosition) {
#if defined(FOG_LINEAR)
    float depth = -(_View * vec4(worldPosition, 1.0)).z;
    return clamp((_FogParams.z - depth) / max(_FogParams.z - _FogParams.y, 1e-4), 0.0, 1.0);
#elif defined(FOG_EXP) || defined(FOG_EXP2)
    float depth = -(_View * vec4(worldPosition, 1.0)).z;
    float thickness = max(_FogParams.w * depth, 0.0);
#if defined(FOG_EXP)
    return exp(-thickness);
#else
    return exp(-thickness * thickness);
#endif
#else
    return 1.0;
#endif
}

vec3 ApplyFog(vec3 color, vec3 worldPosition) { return mix(_FogColor.rgb, color, FogClarity(worldPosition)); }

#ifdef VERTEX
#define VARYING out

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aTangent;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec2 aUv;
layout(location = 5) in vec2 aUv2;
layout(location = 6) in vec2 aUv3;
layout(location = 7) in vec2 aUv4;

#ifdef SKINNED
layout(location = 8) in vec4 aBones;
layout(location = 9) in vec4 aWeights;
layout(std140) uniform Bones { mat4 _Bones[256]; };
uniform float _BonesPerVertex;

mat4 ObjectToWorld() {
    ivec4 bones = clamp(ivec4(aBones), 0, 255);
    vec4 weights = aWeights * step(vec4(1.0, 2.0, 3.0, 4.0), vec4(_BonesPerVertex));
    weights /= max(dot(weights, vec4(1.0)), 1e-6);
    return _Bones[bones.x] * weights.x + _Bones[bones.y] * weights.y +
           _Bones[bones.z] * weights.z + _Bones[bones.w] * weights.w;
}
#else
uniform mat4 _ObjectToWorld;
mat4 ObjectToWorld() { return _ObjectToWorld; }
#endif

vec3 WorldPosition() { return (ObjectToWorld() * vec4(aPosition, 1.0)).xyz; }
vec4 ClipPosition(vec3 worldPosition) { return _ViewProjection * vec4(worldPosition, 1.0); }

// The cofactors stand in for the inverse transpose, which keeps normals true under an uneven scale.
vec3 WorldNormal() {
    mat3 m = mat3(ObjectToWorld());
    mat3 cofactors = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    return normalize(cofactors * aNormal) * sign(dot(m[0], cofactors[0]));
}

uniform vec4 _Lightmap_ST;
vec2 LightmapUv() { return Tile(aUv2, _Lightmap_ST); }
#endif

#ifdef FRAGMENT
#define VARYING in

out vec4 oColor;

// Mid-grey is full light, which leaves room for brighter.
uniform sampler2D _Lightmap;
vec3 BakedLight(vec2 lightmapUv) { return texture(_Lightmap, lightmapUv).rgb * 2.0; }

// How much of the sun reaches a point.
#ifdef SHADOWS
uniform highp sampler2DShadow _ShadowMap;
float Sunlight(vec3 worldPosition) {
    vec3 place = (_WorldToShadow * vec4(worldPosition, 1.0)).xyz;
    float fade = smoothstep(0.85, 1.0, max(length(place.xy), abs(place.z)));
    return mix(texture(_ShadowMap, place * 0.5 + 0.5), 1.0, max(fade, 1.0 - _LightDirection.w));
}
// The same at a point of a surface that faces `normal` (unit length). The point is looked up off the surface by a
// texel and a half of the map, the more as the surface turns from the sun: a face nearly along the light meets depths
// of the map that its own texels' neighbours left, and would shadow itself in patches as large as a texel, which are
// broad where the camera is near (the close-up of a character).
float Sunlight(vec3 worldPosition, vec3 normal) {
    float perMetre = length(vec3(_WorldToShadow[0][0], _WorldToShadow[1][0], _WorldToShadow[2][0]));
    float texel = 2.0 / (max(perMetre, 1e-6) * float(textureSize(_ShadowMap, 0).x));
    float facing = clamp(dot(normal, _LightDirection.xyz), -1.0, 1.0);
    return Sunlight(worldPosition + normal * (1.5 * texel * sqrt(1.0 - facing * facing)));
}
#else
float Sunlight(vec3 worldPosition) { return 1.0; }
float Sunlight(vec3 worldPosition, vec3 normal) { return 1.0; }
#endif
#endif

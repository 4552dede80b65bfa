// Writes how far each point of the followed character lies from the self-shadow camera, as a share of its far plane
// bytes into four 8-bit channels.
#pragma shader "Hidden/QueltoShadow/ShadowOcclusionSelfCaster"
#pragma tag RenderType Opaque

#pragma pass
#pragma cull Off

VARYING float vDepth;

uniform mat4 _SelfShadowV;
uniform float _SelfShadowFarClipPlane;

#ifdef VERTEX
void main() {
    vec3 world = WorldPosition();
    vDepth = -(_SelfShadowV * vec4(world, 1.0)).z / max(_SelfShadowFarClipPlane, 1e-3);
    gl_Position = ClipPosition(world);
}
#else
vec4 Pack(float depth) {
    vec4 bytes = fract(vec4(1.0, 255.0, 65025.0, 16581375.0) * clamp(depth, 0.0, 0.9999));
    return bytes - bytes.yzww * vec4(1.0 / 255.0, 1.0 / 255.0, 1.0 / 255.0, 0.0);
}

void main() { oColor = Pack(vDepth); }
#endif

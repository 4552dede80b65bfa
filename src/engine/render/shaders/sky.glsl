// A cube map times a gradient. The engine draws a sky on a cube around the camera.
#pragma shader "Kage/Sky"
#pragma queue 1000
#pragma property _Tex texture
#pragma property _Tint color 1 1 1 1
#pragma property _ZenithColor color 1 1 1 1
#pragma property _HorizonColor color 1 1 1 1

#pragma pass
#pragma cull Off
#pragma zwrite Off

VARYING vec3 vDirection;

#ifdef VERTEX
void main() {
    vDirection = aPosition;
    gl_Position = ClipPosition(WorldPosition());
    // Just short of the far plane, behind everything else.
    gl_Position.z = gl_Position.w * 0.999999;
}
#else
uniform samplerCube _Tex;
uniform vec4 _Tint;
uniform vec4 _ZenithColor;
uniform vec4 _HorizonColor;

void main() {
    float height = 1.0 - pow(1.0 - clamp(normalize(vDirection).y, 0.0, 1.0), 3.0);
    oColor = vec4(texture(_Tex, vDirection).rgb * mix(_HorizonColor.rgb, _ZenithColor.rgb, height) * _Tint.rgb, 1.0);
}
#endif

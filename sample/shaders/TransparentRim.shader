// The glow of a model that has just been hit, laid over its own materials: a rim colour where the surface turns away
// from the eye and a faint inner colour elsewhere, the whole scaled by _AllPower, which the hit flash fades from 2 to 0.
#pragma shader "Effect/TransparentRim"
#pragma queue 3000
#pragma tag RenderType Transparent
#pragma property _RimColor color 0.082 0.259 0.435 1
#pragma property _InnerColor color 1 1 1 1
#pragma property _InnerColorPower float 0.474
#pragma property _RimPower float 0
#pragma property _AlphaPower float 1.42
#pragma property _AllPower float 0

#pragma pass
#pragma blend SrcAlpha One
#pragma zwrite Off
#pragma ztest LEqual

VARYING vec3 vPosition;
VARYING vec3 vNormal;

#ifdef VERTEX
void main() {
    vPosition = WorldPosition();
    vNormal = WorldNormal();
    gl_Position = ClipPosition(vPosition);
}
#else
uniform vec4 _RimColor;
uniform vec4 _InnerColor;
uniform float _InnerColorPower;
uniform float _RimPower;
uniform float _AlphaPower;
uniform float _AllPower;

void main() {
    vec3 toEye = normalize(_CameraPosition.xyz - vPosition);
    float facing = clamp(dot(normalize(vNormal), toEye), 0.0, 1.0);
    // A power of 0 lights the whole model evenly; higher powers keep the light to the outline.
    float rim = pow(max(1.0 - facing, 1e-4), max(_RimPower, 0.0));
    vec3 color = _RimColor.rgb * rim + _InnerColor.rgb * _InnerColorPower * facing;
    float alpha = clamp(rim * _AlphaPower, 0.0, 1.0);
    oColor = vec4(color * _AllPower, alpha * clamp(_AllPower, 0.0, 1.0));
}
#endif

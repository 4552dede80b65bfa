// Blood on the lens. _MainTex2 holds the stains: red the splashes, green the drips below them, blue the rim of the
// screen. _Value2 weighs the splashes, _Value3 the drips, the strongest of _Value4 to _Value13 the rim; _Value is
// how much the wet blood shines.
#pragma shader "Vex/PostEffect/Blood_Screen"
#pragma property _MainTex texture
#pragma property _MainTex2 texture
#pragma property _TimeX float 1
#pragma property _Value float 1
#pragma property _Value2 float 1
#pragma property _Value3 float 1
#pragma property _Value4 float 0
#pragma property _Value5 float 0
#pragma property _Value6 float 0
#pragma property _Value7 float 0
#pragma property _Value8 float 0
#pragma property _Value9 float 0
#pragma property _Value10 float 0
#pragma property _Value11 float 0
#pragma property _Value12 float 0
#pragma property _Value13 float 0

#pragma pass
#pragma cull Off
#pragma zwrite Off

VARYING vec2 vUv;

#ifdef VERTEX
uniform vec4 _MainTex_ST;

void main() {
    vUv = Tile(aUv, _MainTex_ST);
    gl_Position = ClipPosition(WorldPosition());
}
#else
uniform sampler2D _MainTex;
uniform sampler2D _MainTex2;
uniform float _TimeX;
uniform float _Value;
uniform float _Value2;
uniform float _Value3;
uniform float _Value4;
uniform float _Value5;
uniform float _Value6;
uniform float _Value7;
uniform float _Value8;
uniform float _Value9;
uniform float _Value10;
uniform float _Value11;
uniform float _Value12;
uniform float _Value13;

void main() {
    // Held off the texture's border, which would blend with the opposite side.
    vec4 stains = texture(_MainTex2, clamp(vUv, 0.004, 0.996));
    float rim = max(max(max(_Value4, _Value5), max(_Value6, _Value7)),
                    max(max(_Value8, _Value9), max(max(_Value10, _Value11), max(_Value12, _Value13))));
    float wet = clamp(stains.r * _Value2 + stains.g * _Value3 + stains.b * rim, 0.0, 1.0);
    vec3 color = texture(_MainTex, vUv).rgb;
    vec3 blood = vec3(0.42, 0.0, 0.02) * (0.7 + 0.3 * color.r);
    color = mix(color, blood, wet * 0.88);
    // The wet edge of each stain catches the light.
    float edge = smoothstep(0.25, 0.45, wet) * (1.0 - smoothstep(0.45, 0.7, wet));
    color += vec3(0.3, 0.08, 0.08) * edge * _Value * (0.45 + 0.05 * sin(_TimeX * 3.0));
    oColor = vec4(color, 1.0);
}
#endif

// Images of the interface with their colour taken out, as a button that cannot be used is shown.
#pragma shader "UISprites/DefaultGray"
#pragma queue 3000
#pragma tag RenderType Transparent
#pragma property _MainTex texture

#pragma pass
#pragma blend SrcAlpha OneMinusSrcAlpha
#pragma cull Off
#pragma zwrite Off

VARYING vec4 vColor;
VARYING vec2 vUv;

#ifdef VERTEX
void main() {
    vColor = aColor;
    vUv = aUv;
    gl_Position = ClipPosition(WorldPosition());
}
#else
uniform sampler2D _MainTex;

void main() {
    vec4 color = texture(_MainTex, vUv) * vColor;
    oColor = vec4(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.a);
}
#endif

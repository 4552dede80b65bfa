// One pass of a gaussian blur: seven samples along `offsets.xy`, in viewport units. Two passes, across and up, blur
// both ways.
#pragma shader "Tarnwick/GassionBlur"
#pragma property _MainTex texture
#pragma property offsets vector 0 0.00029296875 0 0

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
uniform vec4 offsets;

void main() {
    vec2 step = offsets.xy;
    vec4 sum = texture(_MainTex, vUv) * 0.4;
    sum += (texture(_MainTex, vUv + step) + texture(_MainTex, vUv - step)) * 0.15;
    sum += (texture(_MainTex, vUv + step * 2.0) + texture(_MainTex, vUv - step * 2.0)) * 0.1;
    sum += (texture(_MainTex, vUv + step * 3.0) + texture(_MainTex, vUv - step * 3.0)) * 0.05;
    oColor = sum;
}
#endif

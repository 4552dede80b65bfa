// A blur along the lines from a point of the screen outwards, as if the view rushed towards it. _BlurFactor is the share
// of the way to the centre that the samples span; _BlurCenter.xy the centre, in viewport units.
#pragma shader "Vex/PostEffect/RadioBlur"
#pragma property _MainTex texture
#pragma property _BlurFactor float 0
#pragma property _BlurCenter vector 0.5 0.4 0 0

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
uniform float _BlurFactor;
uniform vec4 _BlurCenter;

const int kSamples = 24;

void main() {
    vec2 toCenter = (_BlurCenter.xy - vUv) * clamp(_BlurFactor, 0.0, 1.0);
    vec4 sum = vec4(0.0);
    for (int i = 0; i < kSamples; ++i) {
        sum += texture(_MainTex, vUv + toCenter * (float(i) / float(kSamples)));
    }
    oColor = sum / float(kSamples);
}
#endif

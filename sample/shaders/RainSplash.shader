// A raindrop's splash on the ground: a ring that widens and fades over the cells of its sheet. The splash animation
// writes the cell as _TF (width, height, offset x, y) and its opacity as _A.
#pragma shader "Kage/RainSplash"
#pragma queue 3000
#pragma tag RenderType Transparent
#pragma property _MainTex texture
#pragma property _Color color 0.8 0.85 0.9 1

#pragma pass
#pragma blend SrcAlpha OneMinusSrcAlpha
#pragma cull Off
#pragma zwrite Off

VARYING vec2 vUv;
VARYING vec2 vCell;
VARYING float vClarity;

uniform vec4 _TF;

#ifdef VERTEX
void main() {
    vec3 position = WorldPosition();
    vUv = aUv;
    vCell = aUv * _TF.xy + _TF.zw;
    vClarity = FogClarity(position);
    gl_Position = ClipPosition(position);
}
#else
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _A;

void main() {
    // How far through its sheet the splash is, from its cell.
    float cells = max(1.0 / max(_TF.x, 1e-3), 1.0);
    float progress = (floor(_TF.z / max(_TF.x, 1e-3) + 0.5) + 0.5) / cells;
    float radius = 0.1 + 0.35 * progress;
    float ring = 1.0 - smoothstep(0.0, 0.06, abs(distance(vUv, vec2(0.5)) - radius));
    float alpha = ring * (1.0 - progress) * _A * _Color.a * texture(_MainTex, vCell).a;
    oColor = vec4(mix(_FogColor.rgb, _Color.rgb, vClarity), alpha);
}
#endif

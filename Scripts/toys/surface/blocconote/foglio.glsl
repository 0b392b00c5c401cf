// Drawing paper with a fine tooth, and graphite from the mask: a light line catches on the tooth
// and greys, a worked one is dark with the lead's dull shine.
uniform sampler2D _Splatmap;
uniform vec2 _Dimensioni;
// 1, and down to 0 while the drawing is wiped.
uniform float _Tratto;

void Shade(inout Surface s) {
    vec2 p = s.local.xz;
    vec4 fibre = Noise(vec2(p.x * 2.3 + p.y * 0.7, p.y * 6.1 - p.x * 1.3));
    vec4 tooth = Noise(mat2(47.0, 29.0, -29.0, 47.0) * p);
    s.color *= 0.965 + 0.05 * fibre.w + 0.025 * fibre.y + 0.02 * tooth.x;

    float lead = texture(_Splatmap, p / _Dimensioni + 0.5).r * _Tratto;
    float grain = smoothstep(0.25, 0.75, tooth.y * 0.6 + tooth.z * 0.4);
    float cover = Saturate(lead * (0.35 + 0.8 * grain));
    s.color = mix(s.color, vec3(0.2, 0.21, 0.23), cover * 0.85);
    s.roughness = mix(s.roughness, 0.5, cover);
    s.metal = mix(s.metal, 0.2, cover);
}

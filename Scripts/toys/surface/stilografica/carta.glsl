// Writing paper with fibre and faint rules, which the ink overlay (inchiostro.glsl) lies over.
uniform vec4 _Dimensioni;

void Shade(inout Surface s) {
    vec2 p = (s.uv - 0.5) * _Dimensioni.xy;
    vec4 fibre = Noise(vec2(p.x * 11.0 + p.y * 4.0, p.y * 17.0 - p.x * 3.0));
    vec4 grain = Noise(p * 2.3);
    vec4 strands = Noise(vec2(p.x * 38.0 + p.y * 9.0, p.y * 52.0 - p.x * 13.0));
    float fibres = smoothstep(0.55, 0.8, strands.z) * 0.035 - smoothstep(0.6, 0.85, strands.w) * 0.03;
    vec3 paper = vec3(0.985, 0.972, 0.94) * (0.95 + 0.04 * fibre.w + 0.03 * grain.y + fibres);

    // Ruled lines across, and the margin, as faint as a print that the ink will cover.
    float gap = 0.6;
    float rule = abs(fract(p.y / gap + 0.5) - 0.5) * gap;
    float ruled = 1.0 - smoothstep(0.0, 0.008 + fwidth(p.y), rule);
    ruled *= step(abs(p.y), _Dimensioni.y * 0.5 - 0.5);
    paper = mix(paper, vec3(0.62, 0.74, 0.88), 0.42 * ruled);
    float margin = 1.0 - smoothstep(0.0, 0.01 + fwidth(p.x), abs(p.x + _Dimensioni.x * 0.5 - 0.65));
    s.color = mix(paper, vec3(0.9, 0.5, 0.52), 0.45 * margin);
}

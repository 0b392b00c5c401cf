// Concrete pavers in a running bond, cold and a little damp from the snow.
void Shade(inout Surface s) {
    vec2 p = s.local.xz / vec2(0.9, 0.6);
    p.x += 0.5 * mod(floor(p.y), 2.0);
    vec2 cell = floor(p), f = fract(p);
    vec4 tone = Noise(cell * 3.1);
    vec2 edge = min(f, 1.0 - f) * vec2(0.9, 0.6);
    float joint = 1.0 - smoothstep(0.012, 0.035, min(edge.x, edge.y));
    vec4 grit = Noise(s.local.xz * 9.0);
    s.color = vec3(0.58, 0.56, 0.53) * (0.88 + 0.16 * tone.x) * (0.95 + 0.08 * grit.w);
    s.color = mix(s.color, vec3(0.3, 0.31, 0.32), joint);
    float damp = smoothstep(0.4, 0.8, Noise(s.local.xz * 0.5).y);
    s.color *= 1.0 - 0.18 * damp;
    s.roughness = mix(0.85, 0.45, damp);
}

// Glazed square tiles in a grid of grout, each a shade of its own, their edges softly rounded.
void Shade(inout Surface s) {
    vec2 p = s.local.xy / 1.4;
    vec2 cella = floor(p);
    vec2 dentro = abs(fract(p) - 0.5) * 2.0;
    float bordo = max(dentro.x, dentro.y);
    float fuga = smoothstep(0.93, 0.96, bordo);
    s.color *= (1.0 - 0.05 * Hash(cella)) * mix(1.0, 0.86, fuga);
    s.roughness = mix(0.25, 0.9, fuga);
    s.occlusion *= 1.0 - 0.25 * smoothstep(0.8, 0.95, bordo);
}

// A soap film: clear in the middle, swirls of thin-film colour that crowd towards the rim, and a
// bright edge. `custom.x` is how far it has dissolved (0 whole, 1 gone); `custom.y` sets its swirls
// apart from the other bubbles'.
void Shade(inout Surface s) {
    vec2 p = s.uv * 2.0 - 1.0;
    float r = length(p);
    vec2 swirl = p * 0.95 + vec2(s.custom.y * 3.1, s.custom.y * 1.7);
    float thickness = Clouds(swirl + vec2(Clouds(swirl * 0.7 + 4.0)) * 1.5);
    // Thinner film shows more of the spectrum's bands; it thins towards the top.
    float t = thickness * 1.7 + r * 0.9 - p.y * 0.35 + s.custom.y;
    vec3 film = 0.5 + 0.5 * cos(6.2832 * (t * vec3(1.0, 1.18, 1.36) + vec3(0.0, 0.33, 0.67)));
    float rim = smoothstep(0.55, 1.0, r);
    float edge = smoothstep(0.86, 0.96, r) * (1.0 - smoothstep(0.96, 1.0, r));
    s.color = mix(film, vec3(1.0), 0.25 + 0.55 * edge);
    s.alpha = (0.03 + 0.42 * rim * rim * rim + 0.05 * thickness + 0.5 * edge) * s.tint.a;
    s.alpha *= 1.0 - smoothstep(0.97, 1.0, r);

    // The film breaks up in patches, each rimmed with light as it goes.
    float limit = s.custom.x * 1.25 - 0.1;
    float breakup = Clouds(p * 2.3 + s.custom.y * 5.0) + 0.15 * (1.0 - r);
    s.alpha *= smoothstep(limit, limit + 0.06, breakup);
    s.color = mix(s.color, vec3(1.0), (1.0 - smoothstep(0.0, 0.08, breakup - limit)) * step(0.001, s.custom.x));
}

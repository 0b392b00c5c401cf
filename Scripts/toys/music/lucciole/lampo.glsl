// A cell of the honeycomb lit like a pane of a lantern: a bright edge, with light on both sides.
void Shade(inout Surface s) {
    vec2 p = abs(s.uv * 2.0 - 1.0);
    vec3 sides = max(vec3(p.x, 0.5 * p.x + 0.866 * p.y, 0.866 * p.y - 0.5 * p.x), 0.0);
    // A high power in place of the maximum rounds the corners.
    sides *= sides;
    sides *= sides;
    sides *= sides;
    float outside = pow(dot(sides, sides * sides) + 1e-20, 1.0 / 24.0) - 0.66;

    float edge = 1.0 / (1.0 + outside * outside * 2500.0);
    float within = 0.3 + 0.4 * Saturate(1.0 + outside * 3.0) * Saturate(1.0 + outside * 3.0);
    float beyond = Saturate(1.0 - outside * 5.0);
    s.color += 0.3 * edge;
    s.alpha *= mix(within, 0.35 * beyond * beyond, Edge(outside)) + 0.5 * edge * beyond;
}

// A painted playfield under clear lacquer: a deep blue that brightens towards the middle, and lit
// lanes of light running up from the flippers.
void Shade(inout Surface s) {
    vec2 p = s.local.xy;
    float centro = 1.0 - smoothstep(2.0, 14.0, length(p - vec2(0.0, 2.0)));
    s.color *= 0.75 + 0.5 * centro;
    // Two lanes from each flipper, fading up the table.
    float lane = 0.0;
    for (int i = 0; i < 2; ++i) {
        float x = abs(p.x) - (2.2 + 2.4 * float(i)) - 0.18 * (p.y + 10.0);
        lane += (1.0 - smoothstep(0.05, 0.22, abs(x))) * smoothstep(6.0, -9.0, p.y) * step(-10.5, p.y);
    }
    s.emission += vec3(0.95, 0.72, 0.3) * lane * 0.55;
}

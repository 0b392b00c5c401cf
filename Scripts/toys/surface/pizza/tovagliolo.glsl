// Gingham: white cloth crossed both ways by stripes of the material's colour.
void Shade(inout Surface s) {
    vec2 wave = abs(fract(s.local.xz * 1.25) - 0.5) - 0.25;
    float dye = 0.42 * (Edge(wave.x) + Edge(wave.y));
    s.color = mix(vec3(0.98, 0.96, 0.93), s.color, dye) * (0.96 + 0.06 * Noise(s.local.xz * 4.0).w);
}

// A mown lawn: broad bands across the view, lighter and darker by the way the grass was laid, and
// mottled. The bands run along x, so the lawn need not move as the landscape scrolls past.
void Shade(inout Surface s) {
    vec2 p = s.position.xz;
    // Far off, the bands would shimmer; they fade into one green.
    float band = smoothstep(0.35, 0.65, abs(fract(p.y / 3.2) * 2.0 - 1.0)) * (1.0 - smoothstep(15.0, 45.0, p.y));
    vec4 n = Noise(p * vec2(0.7, 1.4));
    s.color *= (0.93 + 0.09 * band) * (0.92 + 0.1 * n.x + 0.05 * n.z);
    s.roughness = 0.9;
}

// Egg white: clear and glossy when raw, so that the pan shows through, then milky from the edge
// inwards, then opaque white with a crisp, browned lace at its rim.
uniform float _Cotto;

void Shade(inout Surface s) {
    float r = length(s.local.xz);
    vec4 n = Noise(s.local.xz * 4.0);
    // The edge sets first; by full doneness all of it has.
    float set = smoothstep(0.0, 0.35, _Cotto * 1.5 - (1.0 - r) * 0.6 - 0.1 + 0.15 * n.x);
    vec3 raw = vec3(0.22, 0.21, 0.18);
    vec3 cooked = vec3(0.98, 0.97, 0.93) * (0.95 + 0.05 * n.y);
    vec3 color = mix(raw, cooked, set);
    // The lace: golden brown where the thin rim crisps.
    float rim = smoothstep(0.82, 1.08, r + 0.12 * (n.z - 0.5)) * smoothstep(0.5, 1.0, _Cotto);
    color = mix(color, vec3(0.66, 0.4, 0.14) * (0.8 + 0.4 * n.w), rim * 0.85);
    s.color = color;
    s.roughness = mix(0.05, 0.42, set) + 0.2 * rim;
    s.metal = 0.0;
    s.emission = vec3(0.02, 0.02, 0.015) * (1.0 - set);
    Bump(s, 0.006 * n.y * set + 0.01 * rim * n.x);
}

// The yolk: deep orange and wet-glossy, which a thin pale film dulls a little as it cooks.
uniform float _Cotto;

void Shade(inout Surface s) {
    vec4 n = Noise(s.local.xz * 6.0);
    float top = smoothstep(0.0, 0.25, s.local.y);
    vec3 raw = mix(vec3(0.95, 0.45, 0.03), vec3(1.0, 0.62, 0.08), top);
    vec3 filmed = vec3(1.0, 0.8, 0.45) * (0.95 + 0.05 * n.x);
    float film = smoothstep(0.4, 1.0, _Cotto) * 0.45;
    s.color = mix(raw, filmed, film);
    s.roughness = mix(0.06, 0.3, film);
    s.metal = 0.0;
    s.emission = raw * 0.06;
}

// Still bath water: a faint swell of ripples, a milky haze of soap and a brighter sheen near the
// sides. Nothing here moves with time, so the water costs nothing while the bath is left alone.
void Shade(inout Surface s) {
    vec2 p = s.local.xz;
    vec4 onda = Noise(p * 0.7);
    vec4 fine = Noise(p * 2.3 + vec2(4.1, 1.7));
    s.normal = normalize(s.normal + vec3(0.16 * (onda.x - 0.5) + 0.05 * (fine.x - 0.5), 0.0,
                                         0.16 * (onda.y - 0.5) + 0.05 * (fine.y - 0.5)));
    float latte = smoothstep(0.35, 0.9, Noise(p * 0.35 + vec2(2.0, 9.0)).z);
    s.color = mix(s.color, vec3(0.86, 0.93, 0.95), 0.35 * latte);
    s.roughness = 0.08;
}

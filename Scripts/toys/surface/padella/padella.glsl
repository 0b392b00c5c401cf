// Seasoned cast iron, and where the butter has been pushed, a golden film that glistens and foams.
uniform sampler2D _Splatmap;
uniform vec2 _Dimensioni;  // The mask's side in the world; it is centred on the floor.

void Shade(inout Surface s) {
    vec2 p = s.local.xz;
    // Seasoning: fine pits, and a faint ring worn in by years of stirring.
    vec4 n = Noise(p * 5.0);
    float ring = 0.5 + 0.5 * sin(length(p) * 21.0 + n.x * 3.0);
    vec3 iron = vec3(0.075, 0.074, 0.08) * (0.85 + 0.3 * n.y + 0.08 * ring);
    float roughness = 0.52 + 0.15 * n.z;

    vec2 uv = clamp(p / _Dimensioni + 0.5, 0.0, 1.0);
    float butter = texture(_Splatmap, uv).r;
    // Thin at the edges of a stroke, where it only darkens the iron; thick and golden in its middle.
    float film = smoothstep(0.05, 0.5, butter + 0.06 * (Clouds(p * 3.0) - 0.5));
    // Clear melted butter over dark iron: a deep amber, lighter where it pools.
    float pool = Clouds(p * 0.8 + 4.0);
    vec3 golden = mix(vec3(0.72, 0.5, 0.14), vec3(0.98, 0.8, 0.36), smoothstep(0.3, 0.8, pool));
    vec3 color = mix(iron, golden, film * 0.88);
    // Little bubbles in the hot fat.
    float bubble = smoothstep(0.86, 0.9, Noise(p * 11.0 + Noise(p * 2.0).xy).x);
    color = mix(color, vec3(1.0, 0.93, 0.7), bubble * film * 0.4);

    s.color = color;
    s.roughness = mix(roughness, 0.06, film);
    s.metal = mix(0.55, 0.0, film);
    Bump(s, 0.003 * n.x + 0.004 * bubble * film);
}

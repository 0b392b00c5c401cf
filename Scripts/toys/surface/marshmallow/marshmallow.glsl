// A marshmallow: soft, faintly dusted sugar that the material's colour toasts, and with
// "_Bruciatura" (0..4) blisters that brown, blacken and at last char over all of it.
uniform float _Bruciatura;

void Shade(inout Surface s) {
    vec3 p = s.local * 7.0;
    vec4 n = Noise(p.xy + p.zz * 0.7);
    vec4 m = Noise(p.yz * 2.3 + 3.0);
    float burn = _Bruciatura / 4.0;
    // Blisters first where the sugar bubbles, then the rest.
    float blister = smoothstep(0.55, 0.8, n.x + 0.4 * m.y);
    float scorch = Saturate(burn * 1.6 - (1.0 - blister) * 0.8 + 0.2 * (m.x - 0.5));
    vec3 color = s.color * (0.94 + 0.08 * m.z);
    color = mix(color, vec3(0.55, 0.3, 0.1), Saturate(scorch * 1.8));
    color = mix(color, vec3(0.08, 0.05, 0.03), Saturate(scorch * 1.8 - 0.8));
    // Cracks in the char still glow.
    float crack = smoothstep(0.47, 0.5, m.w) * smoothstep(0.53, 0.5, m.w) * Saturate(burn * 2.0 - 1.2);
    s.color = color;
    s.emission = vec3(1.0, 0.3, 0.05) * crack * 0.5;
    s.roughness = mix(0.75, 0.35, Saturate(scorch * 2.0));
    s.metal = 0.0;
    Bump(s, 0.01 * n.y + 0.03 * blister * Saturate(burn * 3.0));
}

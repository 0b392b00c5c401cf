// Fired clay: each brick of its own shade, clouded where the kiln was hotter and darker at the end
// that stood nearest the fire, sanded, pitted with the holes of burnt-out grit and flecked with
// pale sand, and worn paler where its arrises have chipped. `custom.xy` moves each brick to its own
// part of the noise and `custom.z`, -1..1, is how hard it was fired; `_Half` is half the size of
// the brick.
uniform vec3 _Half;

void Shade(inout Surface s) {
    vec2 p = Planar(s) + s.custom.xy;
    vec4 cloud = Noise(p * 0.3);
    vec4 grit = Noise(p * 1.3 + 5.1);
    vec4 sand = Noise(p * 1.1 + 3.7);
    vec4 fine = Noise(p * 3.1 + 1.3);

    // Harder firing is darker and redder; softer, paler and more orange.
    float firing = s.custom.z;
    vec3 color = s.color * mix(vec3(1.0), firing > 0.0 ? vec3(0.86, 0.8, 0.8) : vec3(1.07, 1.1, 1.12),
                               abs(firing));
    color *= 1.0 + 0.12 * (cloud.x - 0.5) + 0.08 * (Noise(p * 2.0).y - 0.5);
    // Flashing, towards one end of the brick, and a cloud of it on others.
    float end = smoothstep(0.2, 1.0, (s.local.x * sign(s.custom.x - 4.0)) / _Half.x);
    color *= 1.0 - 0.22 * end * smoothstep(0.35, 0.75, cloud.z) - 0.08 * smoothstep(0.55, 0.95, cloud.w);

    // Pits and grit, and sand that caught in the mould.
    float pit = smoothstep(0.8, 0.88, grit.w);
    color *= 1.0 - 0.26 * pit;
    color *= 1.0 - 0.12 * (fine.z - 0.5);
    color = mix(color, vec3(0.95, 0.86, 0.72), 0.35 * smoothstep(0.8, 0.92, sand.w));

    vec3 inset = _Half - abs(s.local);
    float farthest = max(inset.x, max(inset.y, inset.z));
    float edge = inset.x + inset.y + inset.z - farthest - min(inset.x, min(inset.y, inset.z));
    float chip = smoothstep(0.1, 0.02, edge - 0.12 * (cloud.w - 0.3)) * smoothstep(0.5, 0.65, Noise(p * 4.0).x);
    color = mix(color, color * 1.14 + 0.03, chip);

    s.color = color;
    s.roughness = mix(s.roughness, 1.0, 0.5 * chip);
    s.occlusion *= (1.0 - 0.15 * chip) * (1.0 - 0.3 * pit);
    Bump(s, (0.5 * grit.x + 0.3 * sand.y + 0.5 * fine.x) * 0.012 - 0.025 * pit - 0.03 * chip);
}

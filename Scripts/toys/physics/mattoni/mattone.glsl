// Fired clay: clouded where the kiln was hotter, flecked with dark grit and pale sand, and worn
// paler where its arrises have chipped. `custom.xy` moves each brick to its own part of the noise;
// `_Half` is half the size of the brick.
uniform vec3 _Half;

void Shade(inout Surface s) {
    vec2 p = Planar(s) + s.custom.xy;
    vec4 cloud = Noise(p * 0.3);
    vec4 grit = Noise(p * 1.3 + 5.1);
    vec4 sand = Noise(p * 1.1 + 3.7);

    vec3 color = s.color * (1.0 + 0.06 * (cloud.x - 0.5) + 0.05 * (Noise(p * 2.0).y - 0.5));
    // Flashing: the darker shadow of a neighbour in the kiln, faint, so that a pile stays calm.
    color *= 1.0 - 0.05 * smoothstep(0.5, 0.95, cloud.z + 0.3 * cloud.w);
    color *= 1.0 - 0.3 * smoothstep(0.8, 0.9, grit.w);
    color = mix(color, vec3(0.96, 0.86, 0.72), 0.3 * smoothstep(0.84, 0.94, sand.w));

    vec3 inset = _Half - abs(s.local);
    float farthest = max(inset.x, max(inset.y, inset.z));
    float edge = inset.x + inset.y + inset.z - farthest - min(inset.x, min(inset.y, inset.z));
    float chip = smoothstep(0.1, 0.02, edge - 0.12 * (cloud.w - 0.3)) * smoothstep(0.5, 0.65, Noise(p * 4.0).x);
    color = mix(color, color * 1.14 + 0.03, chip);

    s.color = color;
    s.roughness = mix(s.roughness, 1.0, 0.5 * chip);
    s.occlusion *= 1.0 - 0.15 * chip;
    Bump(s, (0.6 * grit.x + 0.4 * sand.y) * 0.004 - 0.03 * chip);
}

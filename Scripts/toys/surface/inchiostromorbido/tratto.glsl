// Ink lying wet on the paper: a clean edge across the stroke, denser here and there along it, a
// little darker where it pools along its rims, and a satin sheen that the rims lose as they soak.
void Shade(inout Surface s) {
    float across = abs(s.uv.y * 2.0 - 1.0);
    float edge = max(1.5 * fwidth(across), 0.03);
    s.alpha *= smoothstep(0.0, edge, 1.0 - across);
    float rim = smoothstep(0.45, 0.95, across);
    float density = Noise(s.position.xz * 3.0).x;
    s.color *= (1.0 - 0.35 * rim) * (0.85 + 0.3 * density);
    s.normal = vec3(0.0, 1.0, 0.0);
    s.roughness = mix(0.3, 0.65, rim);
}

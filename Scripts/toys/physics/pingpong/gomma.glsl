// A sheet of rubber: fine grit breaks its sheen into a broad, dull glow.
void Shade(inout Surface s) {
    vec2 p = s.local.xy * 9.0;
    vec4 noise = Noise(p);
    float seen = Saturate(1.5 - 2.0 * max(fwidth(p.x), fwidth(p.y)));
    Bump(s, (noise.w - 0.5) * 0.006 * seen);
    s.roughness = mix(0.5, 0.66, noise.z);
    s.color *= 0.96 + 0.08 * noise.y;
}

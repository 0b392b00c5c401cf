// Worn leather: a fine pebbled grain, creases and a soft shine that dulls where it is rubbed.
void Shade(inout Surface s) {
    vec3 p = s.local * 26.0;
    vec4 grana = Noise(p.xy * 1.3 + p.z * 0.9);
    vec4 pieghe = Noise(s.local.xy * vec2(3.0, 9.0) + s.local.z * 2.0);
    Bump(s, 0.0015 * (grana.x - 0.5) + 0.004 * smoothstep(0.55, 0.7, pieghe.y));
    s.color *= 0.9 + 0.16 * grana.z - 0.1 * smoothstep(0.6, 0.75, pieghe.x);
    s.roughness = mix(0.3, 0.55, pieghe.w);
}

// Seen at a slant there is more glass to look through, and it gathers the light.
void Shade(inout Surface s) {
    float rim = 1.0 - Saturate(dot(s.normal, s.toEye));
    rim *= rim;
    s.color = mix(s.color * (1.0 - 0.35 * rim), vec3(1.0), rim * rim);
    s.emission += vec3(0.6 * rim * rim);
    s.alpha = mix(s.alpha, 0.9, rim * Saturate(s.alpha * 8.0));
}

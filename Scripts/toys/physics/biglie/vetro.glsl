// Coloured glass with pale ribbons twisted through it, which stay put as the marble rolls. Seen
// at a slant there is more glass to look through, so the edge is deeper and brighter.
void Shade(inout Surface s) {
    vec3 d = normalize(s.local);
    float giro = atan(d.z, d.x) + 2.2 * d.y;
    float nastro = smoothstep(0.45, 0.85, sin(3.0 * giro + 1.3 * d.y));
    s.color = mix(s.color, mix(s.color, vec3(1.0), 0.7), nastro);
    s.alpha = mix(s.alpha, 0.97, nastro);

    float bordo = 1.0 - Saturate(dot(s.normal, s.toEye));
    bordo *= bordo;
    s.alpha = mix(s.alpha, 0.95, bordo);
    s.emission += s.color * (0.35 * bordo) + vec3(0.45 * bordo * bordo);
}

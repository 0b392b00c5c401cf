// Thin glass: clear where it faces the eye, tinted and bright where it turns away, with the tall
// window of the room caught as two streaks up its sides.
void Shade(inout Surface s) {
    float rim = 1.0 - Saturate(abs(dot(s.normal, s.toEye)));
    vec3 destra = normalize(cross(vec3(0.0, 1.0, 0.0), s.toEye));
    float attraverso = dot(s.normal, destra);
    float finestra = smoothstep(0.13, 0.02, abs(attraverso + 0.5)) +
                     0.5 * smoothstep(0.06, 0.0, abs(attraverso - 0.72));
    s.color = mix(s.color, s.color * s.color * 0.8, rim);
    s.emission += vec3(0.85 * finestra + 0.35 * rim * rim * rim);
    s.alpha = Saturate(s.alpha + 0.5 * rim * rim + 0.6 * finestra);
}

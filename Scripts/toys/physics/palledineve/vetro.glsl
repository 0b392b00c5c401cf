// The globe's glass. Its reflections keep to the rim, where they hide nothing of the snowman.
void Shade(inout Surface s) {
    vec3 destra = normalize(cross(s.toEye, vec3(0.0, 1.0, 0.0)));
    vec2 p = vec2(dot(s.normal, destra), dot(s.normal, cross(destra, s.toEye)));
    float r = length(p);
    float versoLuce = dot(p, vec2(-0.68, 0.73)) / max(r, 1e-4);

    float finestra = smoothstep(0.0, 0.02, 0.05 * smoothstep(0.8, 0.99, versoLuce) - abs(r - 0.86));
    float rimbalzo = (1.0 - smoothstep(0.0, 0.07, abs(r - 0.92))) * smoothstep(0.55, 1.0, p.x / max(r, 1e-4));
    float velo = smoothstep(0.45, 1.0, r) * Saturate(versoLuce);
    float bordo = 0.2 * smoothstep(0.75, 1.0, r) + 0.45 * smoothstep(0.972, 0.998, r);
    // The thickness of the glass, seen edge on, shines where the light falls on it.
    float filo = smoothstep(0.962, 0.985, r) * (1.0 - smoothstep(0.992, 1.0, r)) *
                 (0.35 + 0.65 * Saturate(versoLuce));
    s.color = mix(mix(vec3(0.8, 0.92, 1.0), vec3(1.0, 0.99, 0.96), finestra), vec3(1.0), filo);
    s.alpha = Saturate(0.04 + bordo + 0.12 * velo + 0.16 * rimbalzo + 0.62 * finestra + 0.4 * filo);
}

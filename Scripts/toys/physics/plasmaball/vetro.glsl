// The globe's glass: clear over the dark inside, so that the rays stay bright, with a violet rim
// lit by the discharge and the window's reflection at the upper left.
void Shade(inout Surface s) {
    vec3 destra = normalize(cross(s.toEye, vec3(0.0, 1.0, 0.0)));
    vec2 p = vec2(dot(s.normal, destra), dot(s.normal, cross(destra, s.toEye)));
    float r = length(p);
    float versoLuce = dot(p, vec2(-0.68, 0.73)) / max(r, 1e-4);

    float finestra = smoothstep(0.0, 0.03, 0.07 * smoothstep(0.75, 0.98, versoLuce) - abs(r - 0.8));
    float bordo = 0.25 * smoothstep(0.7, 1.0, r) + 0.5 * smoothstep(0.965, 0.998, r);
    float filo = smoothstep(0.955, 0.985, r) * (1.0 - smoothstep(0.993, 1.0, r));
    vec3 rim = mix(vec3(0.55, 0.42, 0.85), vec3(0.95, 0.85, 1.0), filo);
    s.color = mix(rim, vec3(1.0, 0.98, 0.95), finestra);
    // Nothing at all in the middle, where the mesh has a hole.
    s.alpha = Saturate(0.02 + bordo + 0.45 * finestra + 0.35 * filo) * smoothstep(0.72, 0.78, r);
}

// Sticky jelly. Light soaks into it and glows back out, most where the ball is thin and faces
// away from the lamp; the colour deepens and grows richer towards the rim, where the eye looks
// through more of it; and its wet skin holds a small, sharp highlight.
vec3 Satura(vec3 c, float quanto) {
    float grigio = dot(c, vec3(0.3, 0.59, 0.11));
    return max(mix(vec3(grigio), c, quanto), 0.0);
}

void Shade(inout Surface s) {
    float facing = Saturate(dot(s.normal, s.toEye));
    float thick = smoothstep(0.1, 0.9, 1.0 - facing);
    vec3 ricco = Satura(s.color, 1.45);
    s.color = mix(ricco * 1.05 + 0.02, pow(ricco, vec3(1.5)) * 0.75, thick);
    // The side turned from the lamp is lit from within, and the middle glows a little always.
    float through = Saturate(0.55 - 0.55 * dot(s.normal, uToLight.xyz));
    s.emission = ricco * (0.12 + 0.4 * through * facing * facing);
    // A wet skin shines faintly all round its edge.
    s.emission += vec3(0.1) * pow(thick, 4.0);
    s.occlusion = mix(s.occlusion, 1.0, 0.5);
}

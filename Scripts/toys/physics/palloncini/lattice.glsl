// Latex that thins as it stretches. `custom.x` is how full the balloon is, 0..1: the fuller, the
// more light comes through its skin and the smoother and glossier it shines. Seen edge on, the skin
// is at its thickest and its colour deepest; a limp one is dull and creased.
void Shade(inout Surface s) {
    float pieno = s.custom.x;
    float bordo = 1.0 - abs(dot(normalize(s.normal), normalize(s.toEye)));
    float spesso = bordo * bordo;
    s.color = mix(s.color, pow(s.color, vec3(1.7)) * 0.85, spesso * (0.35 + 0.45 * pieno));
    s.roughness = mix(0.42, 0.14, pieno);
    // Light caught in the thin skin, brightest where the skin faces the eye.
    s.emission = s.color * s.color * (0.08 + 0.34 * pieno) * (1.0 - spesso);
}

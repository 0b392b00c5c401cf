// A cut stone: light that enters one facet leaves by another, so each facet flashes in turn as the
// stone turns, and the deep facets hold the colour while the near ones let the table through.

void Shade(inout Surface s) {
    vec3 dentro = refract(-s.toEye, s.normal, 0.42);
    float fase = dot(dentro, vec3(9.0, 13.0, 7.0)) + dot(s.localNormal, vec3(5.0, 3.0, 11.0));
    float lampo = pow(Saturate(0.5 + 0.5 * sin(fase)), 6.0);
    float fronte = Saturate(dot(s.normal, s.toEye));
    s.color *= 0.55 + 0.6 * (1.0 - fronte);
    s.emission += s.color * (0.15 + 0.45 * lampo) + vec3(0.55 * lampo * lampo * lampo);
}

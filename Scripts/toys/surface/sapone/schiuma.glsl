// A soap film: clear in the middle, pearly at the rim, with a glint from the window.
void Shade(inout Surface s) {
    float bordo = 1.0 - Saturate(dot(s.normal, s.toEye));
    float luce = smoothstep(0.96, 0.985, dot(s.normal, normalize(s.toEye + vec3(-0.9, 0.6, 0.7))));
    vec3 iride = 0.92 + 0.08 * cos(bordo * 7.0 + s.normal.x * 3.0 + vec3(0.0, 2.1, 4.2));
    s.color = mix(iride, vec3(1.0), luce);
    s.alpha = max(0.14 + 1.1 * bordo * sqrt(bordo), luce);
}

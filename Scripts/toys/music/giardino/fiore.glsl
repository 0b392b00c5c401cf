// The grey petals take the flower's colour, and the yellow heart keeps its own.
void Shade(inout Surface s) {
    vec3 drawn = s.color / max(s.tint.rgb, 0.01);
    vec3 petal = mix(s.tint.rgb * s.tint.rgb * 0.8, min(s.tint.rgb * 1.08, 1.0), Saturate(drawn.r * 2.0 - 1.0));
    s.color = mix(petal, drawn, Saturate((drawn.r - drawn.b) * 3.0));
}

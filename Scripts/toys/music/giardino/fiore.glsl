// The flower rides on its blade's tip as the wind turns the blade. `custom` holds the flower's
// place from the blade's root in the world (xy), the blade's phase (z) and the finger's lean (w).
void Displace(inout Point p) {
    float piega = Piega(p.custom.z, p.custom.w);
    float c = cos(piega), s = sin(piega);
    vec2 gambo = p.custom.xy;
    p.offset.xy += vec2(c * gambo.x - s * gambo.y, s * gambo.x + c * gambo.y) - gambo;
}

// fragment
// The grey petals take the flower's colour, and the yellow heart keeps its own.
void Shade(inout Surface s) {
    vec3 drawn = s.color / max(s.tint.rgb, 0.01);
    vec3 petal = mix(s.tint.rgb * s.tint.rgb * 0.8, min(s.tint.rgb * 1.08, 1.0), Saturate(drawn.r * 2.0 - 1.0));
    s.color = mix(petal, drawn, Saturate((drawn.r - drawn.b) * 3.0));
}

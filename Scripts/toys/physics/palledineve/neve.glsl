// Packed snow: finely grained, and blue rather than grey in the shade. Other paints stay plain.
void Shade(inout Surface s) {
    float neve = smoothstep(0.6, 0.9, s.color.b);
    vec4 grana = Noise(Planar(s) * (s.custom.x > 0.0 ? s.custom.x : 1.0) * 2.2);
    s.normal = normalize(s.normal + (grana.wzy - 0.5) * 0.3 * neve);
    s.emission = vec3(0.27, 0.33, 0.42) * neve;
}

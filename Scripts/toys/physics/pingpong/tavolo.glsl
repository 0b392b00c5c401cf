// Satin paint: faintly clouded, and paler where it is seen at a slant, as it mirrors the room.
void Shade(inout Surface s) {
    s.color *= 0.97 + 0.06 * Clouds(s.local.xz * 0.4);
    float slant = 1.0 - Saturate(dot(s.normal, s.toEye));
    s.color = mix(s.color, vec3(0.86, 0.91, 0.96), 0.5 * slant * slant);
}

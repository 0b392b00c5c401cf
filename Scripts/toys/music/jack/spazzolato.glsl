// Brushed metal: fine streaks along x that the soft box draws out into a long sheen.
void Shade(inout Surface s) {
    vec4 righe = Noise(vec2(s.local.x * 0.25, s.local.y * 46.0));
    float visibile = Saturate(1.5 - 0.2 * fwidth(s.local.y * 46.0));
    s.color *= 0.95 + 0.1 * (righe.x * 0.6 + righe.z * 0.4 - 0.5) * visibile;
    s.roughness = clamp(s.roughness + 0.08 * (righe.y - 0.5), 0.05, 1.0);
}

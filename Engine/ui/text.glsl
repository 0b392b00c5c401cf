// A glyph from its distance field, whose alpha falls from 1 to 0 over 8 texels across the outline.
void Shade(inout Surface s) {
    const float pageSize = 512.0, fieldTexels = 8.0;
    float inwards = (s.alpha / max(s.tint.a, 1e-4) - 0.5) * fieldTexels;
    float texelsPerPixel = 0.5 * (length(dFdx(s.uv)) + length(dFdy(s.uv))) * pageSize;
    s.alpha = s.tint.a * Saturate(inwards / clamp(texelsPerPixel, 1e-3, fieldTexels) + 0.5);
}

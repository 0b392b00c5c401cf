// A small bubble: clear in the middle, a bright rim and a window of light up on its left.
void Shade(inout Surface s) {
    vec2 p = s.uv * 2.0 - 1.0;
    float r = length(p);
    float edge = fwidth(r) * 1.5;
    float inside = 1.0 - smoothstep(0.9 - edge, 0.9, r);
    float rim = smoothstep(0.55, 0.9, r) * inside;
    float shine = 1.0 - smoothstep(0.12, 0.2, length(p - vec2(-0.35, 0.35)));
    s.color = vec3(1.0);
    s.alpha = s.alpha * max(0.12 * inside + 0.7 * rim, shine);
}

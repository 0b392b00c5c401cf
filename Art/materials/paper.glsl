// Short fibres lying two ways, over a faint cloudiness.
uniform float _Scale;

void Shade(inout Surface s) {
    vec2 p = Planar(s) / _Scale;
    vec4 one = Noise(vec2(p.x * 1.6 + p.y, p.y * 4.5 - p.x * 2.0));
    vec4 other = Noise(vec2(p.x * 4.7 + p.y * 1.5, p.y * 1.7 - p.x));
    s.color *= 1.0 + 0.06 * (one.w + other.w - 1.0) + 0.025 * (one.y + other.x - 1.0);
}

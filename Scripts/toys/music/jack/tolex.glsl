// Vinyl cloth stretched over the cabinet: a fine pebbled grain under a soft sheen.
uniform float _Scale;

void Shade(inout Surface s) {
    vec2 p = Planar(s) / _Scale;
    vec4 grana = Noise(p * 11.0);
    vec4 macchie = Noise(p * 0.9 + 5.0);
    float visibile = Saturate(1.6 - 4.0 * max(fwidth(p.x), fwidth(p.y)) * 11.0);
    Bump(s, 0.012 * _Scale * (grana.x + 0.5 * grana.y - 0.75) * visibile);
    s.color *= 0.97 + 0.06 * (grana.z - 0.5) * visibile + 0.05 * (macchie.x - 0.5);
    s.roughness = mix(s.roughness, s.roughness + 0.12, grana.w);
}

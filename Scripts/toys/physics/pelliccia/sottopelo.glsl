// Dense short underfur, combed down the screen as the fur lies at rest: fine hairs, a shade apart,
// and soft patches.
void Shade(inout Surface s) {
    vec2 p = mat2(0.944, 0.33, -0.33, 0.944) * s.position.xy;
    float fili = Noise(vec2(p.x * 26.0, p.y * 2.2)).x;
    float fini = Noise(vec2(p.x * 61.0 + 3.0, p.y * 5.0)).y;
    float macchia = Noise(s.position.xy * 0.35).x;
    s.color *= 0.7 + 0.3 * fili + 0.2 * fini + 0.1 * macchia;
    s.color *= 0.86 + 0.28 * Clouds(s.position.xy * 0.16 + 3.0);
    s.roughness = 0.9;
}

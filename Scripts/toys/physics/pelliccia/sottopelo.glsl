// Dense short underfur, combed down the screen as the fur lies at rest: fine hairs, a shade apart.
void Shade(inout Surface s) {
    vec2 p = mat2(0.944, 0.33, -0.33, 0.944) * s.position.xy;
    float fili = Noise(vec2(p.x * 26.0, p.y * 2.2)).x;
    float fini = Noise(vec2(p.x * 61.0 + 3.0, p.y * 5.0)).y;
    s.color *= 0.72 + 0.3 * fili + 0.2 * fini;
}

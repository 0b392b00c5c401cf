// Dense short underfur, combed down the screen: fine streaks, a shade apart, and soft patches.
void Shade(inout Surface s) {
    vec2 p = s.position.xy;
    float fili = Noise(vec2(p.x * 9.0, p.y * 1.6)).x;
    float fini = Noise(vec2(p.x * 23.0 + 3.0, p.y * 4.0)).y;
    float macchia = Noise(p * 0.35).x;
    s.color *= 0.82 + 0.22 * fili + 0.12 * fini + 0.1 * macchia;
    s.roughness = 0.9;
}

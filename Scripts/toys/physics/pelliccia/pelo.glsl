// Fur: patches a shade lighter or darker run across the pelt, as it grows.
void Shade(inout Surface s) {
    float macchia = Noise(s.position.xy * 0.35).x;
    s.color *= 0.9 + 0.16 * macchia;
    // Like velvet, fur is brightest where it lies with the nap, down and a little to the right,
    // and darker wherever it has been turned; a hair's normal leans against the way it lies.
    float pelo = dot(normalize(s.normal.xy + vec2(0.0, 1e-4)), normalize(vec2(-0.35, 1.0)));
    s.color *= 0.84 + 0.16 * pelo;
    s.roughness = 0.42;
}

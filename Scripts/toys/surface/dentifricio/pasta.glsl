// Toothpaste: a soft wet sheen, and only as much of the strip as has left the tube, from the
// nozzle on. Where it ends, the cut shows paste through and through.
uniform float _CutOff;

void Shade(inout Surface s) {
    float fine = 1.0 - _CutOff;
    if (s.uv.y >= fine) discard;
    vec4 rumore = Noise(s.local.xz * 14.0);
    s.color *= 0.97 + 0.05 * rumore.x;
    s.roughness = 0.28;
    float taglio = 1.0 - Saturate((fine - s.uv.y) / 0.02);
    s.emission = s.color * 0.45 * taglio;
}

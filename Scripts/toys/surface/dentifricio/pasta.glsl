// Toothpaste: a soft wet sheen, and only as much of the strip as has left the tube, from the
// nozzle on.
uniform float _CutOff;

void Shade(inout Surface s) {
    if (s.uv.y > 1.0 - _CutOff) discard;
    vec4 rumore = Noise(s.local.xz * 14.0);
    s.color *= 0.97 + 0.05 * rumore.x;
    s.roughness = 0.28;
}

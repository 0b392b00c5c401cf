// The strip's shadow on the bristles, only under as much of the strip as shows.
uniform float _CutOff;

void Shade(inout Surface s) {
    // None under the part that hangs from the nozzle.
    if (s.uv.y >= 1.0 - _CutOff || s.uv.y < 0.14) discard;
    s.color = vec3(0.84);
}

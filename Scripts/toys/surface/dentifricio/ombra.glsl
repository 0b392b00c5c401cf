// The strip's shadow on the bristles: darkest along its middle, fading to nothing at its sides,
// and only under as much of the strip as shows.
uniform float _CutOff;

void Shade(inout Surface s) {
    if (s.uv.y > 1.0 - _CutOff) discard;
    float lato = abs(sin(s.uv.x * 3.14159265));
    s.color = vec3(1.0 - 0.45 * lato * lato);
}

// Fur. Each tuft, by where it grows, leans a little its own way, grows a little longer or shorter
// and stands a little off the grid, so that the pelt shows no rows; patches a shade lighter or
// darker run across it, as a pelt grows.
uniform float _Jitter;

void Displace(inout Point p) {
    float a = Hash(p.origin.xy * 7.13);
    float b = Hash(p.origin.xy * 3.71 + 11.0);
    float c = Hash(p.origin.xy * 5.29 + 23.0);
    float giro = (a - 0.5) * 0.6;
    mat2 r = mat2(cos(giro), sin(giro), -sin(giro), cos(giro));
    p.position.xz = r * p.position.xz * (0.85 + 0.3 * b);
    p.normal.xz = r * p.normal.xz;
    p.offset = vec3(vec2(b, c) - 0.5, 0.0) * _Jitter;
    p.color.rgb *= 0.92 + 0.16 * c;
}

// fragment

void Shade(inout Surface s) {
    float macchia = Noise(s.position.xy * 0.35).x;
    s.color *= 0.9 + 0.16 * macchia;
    // Like velvet, fur is brightest where it lies with the nap, down and a little to the right,
    // and darker wherever it has been turned; a hair's normal leans against the way it lies.
    float pelo = dot(normalize(s.normal.xy + vec2(0.0, 1e-4)), normalize(vec2(-0.35, 1.0)));
    s.color *= 0.84 + 0.16 * pelo;
    s.roughness = 0.42;
}

// Boards of tongue and groove, painted: a dark groove where two meet and a bead beside it, under
// paint that shows a faint brush grain.
uniform float _Boards;

void Shade(inout Surface s) {
    float asse = s.local.x / _Boards;
    float f = fract(asse), largo = fwidth(asse);
    float giunto = min(f, 1.0 - f);
    float solco = 1.0 - smoothstep(0.006, 0.016 + largo, giunto);
    float perlina = smoothstep(0.02, 0.04, f) * (1.0 - smoothstep(0.04, 0.07, f));
    Bump(s, _Boards * (0.008 * perlina - 0.012 * solco));
    vec4 rumore = Noise(vec2(s.local.x * 2.0, s.local.y * 0.15) + floor(asse) * 3.1);
    s.color *= (1.0 - 0.18 * solco) * (0.98 + 0.03 * rumore.x) *
                (0.985 + 0.03 * Hash(vec2(floor(asse), 1.0)));
}

// A vegetable's skin, moist and faintly mottled, and nothing of it below the blade, which has sliced
// that part away.
uniform float _Taglio;

void Shade(inout Surface s) {
    if (s.position.y < _Taglio) discard;
    vec4 rumore = Noise(s.local.xz * 3.0 + s.local.y * vec2(1.7, 0.9));
    s.color *= 1.0 - dot(rumore - 0.5, vec4(0.16, 0.1, 0.06, 0.04));
    Bump(s, rumore.z * 0.006);
}

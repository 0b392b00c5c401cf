// The dark of the room. Its own alpha is the dark that lies everywhere, a little thinner in a pool
// about the box; round a lit flame the dark also gathers beyond the flame's reach, so that the
// light falls off into the corners.
uniform vec4 _Posizione;
uniform float _Intensita;
uniform float _Raggio;
uniform vec4 _Pozza;  // The pool's middle, its radius, and how much of the dark it takes away.
void Shade(inout Surface s) {
    float p = length(s.position.xy - _Pozza.xy) / max(_Pozza.z, 1e-3);
    s.alpha *= 1.0 - _Pozza.w * (1.0 - smoothstep(0.0, 1.0, p));
    float d = length(s.position.xy - _Posizione.xy) / max(_Raggio, 1e-3);
    float oltre = smoothstep(0.15, 1.0, d);
    float luce = Saturate(_Intensita);
    float lontano = oltre * 0.96 * luce;
    s.alpha = max(s.alpha, lontano);
}

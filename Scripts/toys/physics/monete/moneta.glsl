// A struck coin: the edge milled into fine ridges that catch the light one by one, and the faces
// with the cartwheel lustre of new metal, brighter on what stands proud of them.
uniform vec4 _Monete;  // The coin's radius, and the ridges round its edge.
void Shade(inout Surface s) {
    float raggio = length(s.local.xy);
    float giro = atan(s.local.y, s.local.x);
    float bordo = 1.0 - smoothstep(0.35, 0.6, abs(s.localNormal.z));
    float angolo = giro * _Monete.y / 6.2831853;
    float cresta = abs(fract(angolo) - 0.5) * 2.0;
    float filo = Saturate(cresta / max(fwidth(angolo) * 2.0, 1e-4));
    s.color *= mix(1.0, 0.6 + 0.4 * filo, bordo);
    s.roughness = mix(s.roughness, s.roughness + 0.12 * (1.0 - filo), bordo);
    // Two bright spokes that turn with the coin.
    float lustro = pow(abs(cos(giro - 0.7)), 6.0) * smoothstep(0.1, 0.5, raggio / _Monete.x);
    float rilievo = step(abs(s.local.z), 0.1) * step(0.075, abs(s.local.z));
    s.color *= (1.0 + 0.22 * lustro * (1.0 - bordo)) * (1.0 + 0.15 * rilievo);
    s.roughness -= 0.06 * lustro * (1.0 - bordo);
}

// Soft, see-through rubber: the spikes lag behind the ball by `_Scarto`, the more towards their
// tips, and their tips, thinner, let more light through.
uniform vec4 _Scarto;
uniform vec4 _Misure;  // The core's radius and the tips' reach, in the ball's units.

void Displace(inout Point p) {
    float fuori = smoothstep(_Misure.x * 0.9, _Misure.y, length(p.position));
    p.position += _Scarto.xyz * fuori * fuori;
}

// fragment
void Shade(inout Surface s) {
    float fuori = smoothstep(_Misure.x, _Misure.y, length(s.local));
    float facing = Saturate(dot(s.normal, s.toEye));
    // Light seen through the thin rubber, most at the tips and at the edges of each spike.
    s.emission += s.color * (0.1 + 0.35 * fuori * fuori + 0.15 * (1.0 - facing));
    s.occlusion = mix(s.occlusion, 1.0, fuori);
}

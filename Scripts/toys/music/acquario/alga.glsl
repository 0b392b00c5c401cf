// Weed that sways in the current from its root, more the higher up it is; each ribbon in its own
// time, which comes from where it stands.
void Displace(inout Point p) {
    float up = max(p.position.y, 0.0);
    float own = Hash(floor(p.origin.xy * 3.0) + 40.0);
    float sway = sin(uTime * (0.7 + 0.3 * own) + own * 30.0 + up * 0.5);
    p.position.x += 0.06 * up * up * sway / (1.0 + 0.1 * up);
    p.position.x *= 1.0 - 0.5 * smoothstep(0.0, 7.0, up);
}

// fragment
void Shade(inout Surface s) {
    float edge = abs(s.uv.x * 2.0 - 1.0);
    float tip = smoothstep(0.9, 1.0, s.uv.y);
    s.alpha = (1.0 - smoothstep(0.75 - tip * 0.7, 0.95 - tip * 0.7, edge));
    s.color *= 0.85 + 0.25 * (1.0 - edge);
}

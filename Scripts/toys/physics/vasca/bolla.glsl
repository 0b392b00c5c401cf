// A soap bubble seen against the light: clear within, a thin ring of rainbow film and one bright
// window. `custom.y` gives each bubble its own shift of colour.
void Shade(inout Surface s) {
    vec2 p = s.uv * 2.0 - 1.0;
    float r = length(p);
    float bordo = fwidth(r) * 1.5;
    float dentro = 1.0 - smoothstep(1.0 - bordo, 1.0, r);
    float anello = smoothstep(0.6, 0.97, r) * dentro;
    float fase = r * 2.2 - p.y * 0.6 + s.custom.y * 2.0;
    vec3 film = 0.6 + 0.4 * cos(6.2832 * (fase + vec3(0.0, 0.33, 0.67)));
    float lampo = 1.0 - smoothstep(0.1, 0.22, length(p - vec2(-0.38, 0.4)));
    s.color = mix(film, vec3(1.0), max(lampo, 0.35));
    s.alpha *= max(0.1 * dentro + 0.85 * anello * anello, 0.95 * lampo);
}

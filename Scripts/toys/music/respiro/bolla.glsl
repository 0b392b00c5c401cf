// A luminous pearl of a bubble on a square: pale and lit at its heart, deepening to its colour at
// the rim, which glows faintly outwards; a soft window of light up on its left.
void Shade(inout Surface s) {
    vec2 p = s.uv * 2.0 - 1.0;
    float r = length(p);
    float edge = fwidth(r) * 1.5;
    float inside = 1.0 - smoothstep(0.86 - edge, 0.86 + edge, r);
    float d = r / 0.86;
    vec3 heart = mix(vec3(1.0), s.color, 0.35);
    vec3 color = mix(heart, s.color, smoothstep(0.0, 1.0, d * d));
    // The rim catches the light, as a film does where it is seen edge-on.
    color = mix(color, vec3(1.0), 0.45 * smoothstep(0.72, 1.0, d) * inside);
    float shine = exp(-pow(length((p - vec2(-0.32, 0.36)) * vec2(1.0, 1.5)) / 0.2, 2.0));
    color = mix(color, vec3(1.0), 0.7 * shine);
    float halo = (1.0 - inside) * exp(-pow((r - 0.86) / 0.07, 2.0));
    s.color = color;
    s.alpha = max(inside * 0.92, halo * 0.5);
}

// A small match flame on an upright quad: a blue root, a white-gold heart and an orange tongue
// that sways and flickers to a point.
void Shade(inout Surface s) {
    vec2 uv = s.uv;
    vec4 n = Noise(vec2(uv.y * 1.5 - uTime * 2.7, uTime * 0.9));
    float sway = (n.x - 0.5) * 0.22 * uv.y * uv.y;
    float x = (uv.x - 0.5 - sway) * 2.0;
    float y = uv.y;
    // A drop: round at the bottom, drawn out upwards to a point.
    float width = 0.72 * sqrt(Saturate(y / 0.22)) * (1.0 - smoothstep(0.22, 1.0, y) * 0.94);
    width *= 0.92 + 0.16 * n.y;
    float body = Saturate(1.0 - abs(x) / max(width, 1e-3));
    float edge = smoothstep(0.0, 0.35, body);
    float heat = body * (1.25 - y);
    vec3 color = mix(vec3(1.0, 0.42, 0.08), vec3(1.0, 0.78, 0.35), smoothstep(0.2, 0.6, heat));
    color = mix(color, vec3(1.0, 0.97, 0.85), smoothstep(0.65, 1.0, heat));
    float root = smoothstep(0.24, 0.05, y) * smoothstep(0.0, 0.06, y);
    color = mix(color, vec3(0.25, 0.4, 1.0), root * 0.7);
    s.color = color;
    s.alpha = edge * (1.0 - root * 0.45) * smoothstep(0.0, 0.04, y);
}

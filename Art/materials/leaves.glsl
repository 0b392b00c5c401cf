// Clipped leaves, as of a hedge or a topiary: soft clusters, lighter where the sun has drawn out new
// growth, and shade between them. One look-up, for a surface that may fill much of the screen.
uniform float _Scale;

void Shade(inout Surface s) {
    vec4 n = Noise(Planar(s) / _Scale * 0.9);
    float crown = 0.45 * n.x + 0.3 * n.y + 0.25 * n.z;
    s.color *= 0.82 + 0.36 * crown;
    s.color = mix(s.color, s.color * vec3(1.08, 1.1, 0.86), 0.5 * smoothstep(0.6, 0.8, n.w));
    s.occlusion *= 0.8 + 0.2 * smoothstep(0.3, 0.7, crown);
}

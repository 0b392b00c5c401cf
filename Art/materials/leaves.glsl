// Clipped leaves, as of a hedge or a topiary: soft clusters, lighter where the sun has drawn out new
// growth, and shade between them.
uniform float _Scale;

void Shade(inout Surface s) {
    vec2 p = Planar(s) / _Scale;
    vec4 clusters = Noise(p * 0.9);
    vec4 leaves = Noise(p * 3.0 + 3.1);
    float crown = 0.6 * clusters.y + 0.4 * leaves.x;
    s.color *= 0.84 + 0.32 * crown;
    s.color = mix(s.color, s.color * vec3(1.08, 1.1, 0.86), 0.5 * smoothstep(0.6, 0.8, leaves.z));
    s.occlusion *= 0.8 + 0.2 * smoothstep(0.3, 0.7, crown);
    Bump(s, crown * 0.12 * _Scale);
}

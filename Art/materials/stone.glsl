// Cloudy, speckled and a little pitted.
uniform float _Scale;

void Shade(inout Surface s) {
    vec2 p = Planar(s) / _Scale;
    vec4 noise = Noise(p * 2.6);
    s.color *= 1.0 + dot(noise - 0.5, vec4(0.1, 0.1, 0.1, 0.2)) - 0.14 * smoothstep(0.72, 0.82, noise.w);
    Bump(s, (noise.z + 0.5 * noise.w) * 0.006 * _Scale);
}

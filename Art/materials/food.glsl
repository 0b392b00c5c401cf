// Unevenly ripe or browned, and warm rather than grey in its creases.
uniform float _Scale;

void Shade(inout Surface s) {
    vec4 noise = Noise((s.local.xz + s.local.y * vec2(0.7, 0.6)) * 1.8 / _Scale);
    float browning = dot(noise - 0.5, vec4(0.5, 0.35, 0.25, 0.2)) + 0.5 * (1.0 - s.occlusion);
    s.color *= 1.0 - browning * vec3(0.08, 0.18, 0.28);
    s.occlusion = mix(s.occlusion, 1.0, 0.3);
    Bump(s, noise.z * 0.005 * _Scale);
}

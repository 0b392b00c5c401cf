// Crumbly soil.
void Shade(inout Surface s) {
    vec4 noise = Noise(s.local.xz * 2.3);
    s.color *= 1.0 + dot(noise - 0.5, vec4(0.1, 0.1, 0.16, 0.22));
    Bump(s, noise.y * 0.035 + noise.z * 0.03 + noise.w * 0.014);
}

// A moist slice that darkens and glistens in the oven. `custom` tells one slice from another.
uniform float _Cottura, _Grasso;

void Shade(inout Surface s) {
    vec4 noise = Noise(s.local.xz * 7.0 + s.custom.xy) - 0.5;
    float fat = smoothstep(0.17, 0.23, noise.y * 0.85 + noise.z * 0.3) * _Grasso;
    s.color *= 1.0 + noise.z * (0.06 + 0.3 * _Grasso) + noise.x * 0.08;
    s.color = mix(s.color, vec3(0.98, 0.8, 0.72), fat * smoothstep(0.44, 0.38, length(s.local.xz)));

    float edge = 1.0 - abs(s.localNormal.y);
    s.color *= 1.0 - _Cottura * (0.75 + 1.2 * edge + noise.x) * vec3(0.08, 0.19, 0.34);
    s.roughness *= 1.0 - 0.25 * _Cottura;
    Bump(s, noise.x * 0.006);
}

// Longer grass round the green: uneven tufts and no mown strips.
void Shade(inout Surface s) {
    vec2 p = s.position.xz;
    vec4 n = Noise(p * 0.6);
    float passo = max(fwidth(p.x), fwidth(p.y));
    float ciuffi = mix(0.5, Noise(p * 9.0).w, Saturate(1.5 - 14.0 * passo));
    ciuffi += (mix(0.5, Noise(p * 40.0).w, Saturate(1.5 - 60.0 * passo)) - 0.5) * 0.8;
    s.color *= 0.9 + 0.14 * n.z + 0.3 * (ciuffi - 0.5);
    s.color = mix(s.color, s.color * vec3(1.1, 1.05, 0.75), 0.35 * n.y);
    s.roughness = 0.95;
}

// Short turf, laid in strips along the green, with a fine nap.
void Shade(inout Surface s) {
    vec2 p = s.position.xz;
    float banda = smoothstep(-0.08, 0.08, sin(3.14159 * p.y / 1.1));
    vec4 n = Noise(p * 1.7);
    float passo = max(fwidth(p.x), fwidth(p.y));
    float fibre = mix(0.5, Noise(p * 60.0).w, Saturate(1.5 - 80.0 * passo));
    fibre += (mix(0.5, Noise(p * 160.0).w, Saturate(1.5 - 220.0 * passo)) - 0.5) * 0.7;
    s.color *= mix(0.92, 1.05, banda) * (0.96 + 0.06 * n.z + 0.16 * (fibre - 0.5));
    s.roughness = 0.9;
}

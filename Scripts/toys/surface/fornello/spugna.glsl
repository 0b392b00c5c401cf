// Foam: open pores of every size, darker inside, over a soft sheen.
void Shade(inout Surface s) {
    vec2 p = Planar(s) * 9.0;
    vec4 n = Noise(p);
    vec4 fine = Noise(p * 2.7 + 3.1);
    float pores = smoothstep(0.6, 0.72, n.x) + 0.7 * smoothstep(0.62, 0.74, fine.y);
    pores = Saturate(pores);
    s.color *= (0.94 + 0.1 * n.w) * (1.0 - 0.45 * pores);
    s.roughness = 0.85;
    Bump(s, -0.012 * pores);
}

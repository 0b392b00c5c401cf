// Mown grass: bands across the pitch in two shades, and blades too fine to see one by one.
void Shade(inout Surface s) {
    vec2 p = s.position.xz;
    float banda = smoothstep(-0.05, 0.05, sin(3.14159 * p.y / 5.5));
    vec4 n = Noise(p * 1.3);
    float passo = max(fwidth(p.x), fwidth(p.y));
    float fili = mix(0.5, Noise(p * 22.0).w, Saturate(1.5 - 30.0 * passo));
    fili += (mix(0.5, Noise(p * 90.0).w, Saturate(1.5 - 120.0 * passo)) - 0.5) * 0.8;
    // Blades lean towards the goal, so up close they streak along z.
    float steli = mix(0.5, Noise(vec2(p.x * 70.0, p.y * 14.0)).w, Saturate(1.5 - 90.0 * passo));
    s.color *= mix(0.86, 1.06, banda) * (0.95 + 0.07 * n.z + 0.12 * (fili - 0.5) + 0.3 * (steli - 0.5));
    s.color = mix(s.color, s.color * vec3(1.08, 1.02, 0.8), 0.3 * n.y);
    s.roughness = 0.85;
}

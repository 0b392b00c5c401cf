// A river stone still wet: soft speckles and faint bands in the grain, and a smooth sheen.
void Shade(inout Surface s) {
    vec3 p = s.local * 5.0;
    vec4 nube = Noise(p.xz * 0.9 + p.y * 0.7);
    vec4 grana = Noise(p.xy * 9.0 + p.z * 6.0);
    float macchie = smoothstep(0.74, 0.86, grana.w) * 0.22 - smoothstep(0.8, 0.9, grana.x) * 0.12;
    float vena = smoothstep(0.46, 0.5, abs(fract(p.y * 0.55 + nube.x * 0.6) - 0.5)) * 0.08;
    s.color *= 0.9 + 0.2 * nube.y - macchie + vena;
    Bump(s, 0.002 * (grana.z - 0.5));
    s.roughness = mix(0.28, 0.45, nube.z);
}

// Stubble: skin greyed by the hair under it, and the short hairs themselves as dark specks.
// The vertices' alpha carries how thick the beard grows there, thinning to nothing at its edge.
void Shade(inout Surface s) {
    float thick = s.alpha;
    s.alpha = 1.0;
    vec2 p = s.local.xy * 11.0;
    vec4 n = Noise(p);
    vec4 m = Noise(p * 1.9 + vec2(3.1, 7.7));
    float blur = 0.08 + 2.0 * fwidth(p.x);
    float hairs = smoothstep(0.66 - blur, 0.66 + blur, n.x) + smoothstep(0.7 - blur, 0.7 + blur, m.z);
    vec3 shaved = s.color * vec3(0.8, 0.78, 0.8);
    vec3 hair = vec3(0.25, 0.18, 0.15);
    s.color = mix(s.color, shaved, 0.8 * thick);
    s.color = mix(s.color, hair, Saturate(hairs) * 0.75 * thick * thick);
    s.roughness = 0.85;
}

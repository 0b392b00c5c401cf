// A slate board, with the canvas's chalk over it: the slate's own grain and a few old smears
// beneath, and the chalk's colour where the canvas has coverage.
uniform vec4 _Dimensioni;

void Shade(inout Surface s) {
    vec2 p = s.uv * _Dimensioni.xy;
    vec4 grana = Noise(p * 9.0);
    vec4 macchie = Noise(p * 0.7 + 3.1);
    vec3 ardesia = s.tint.rgb * (0.9 + 0.14 * grana.x) + vec3(0.035) * smoothstep(0.55, 0.9, macchie.y);
    vec4 gesso = texture(_Texture, s.uv);
    // Chalk catches on the slate's tooth and skips its hollows.
    float dente = smoothstep(0.2, 0.8, Noise(p * 45.0).x);
    float copertura = gesso.a * mix(0.68, 1.0, dente);
    s.color = mix(ardesia, gesso.rgb, copertura);
    s.roughness = mix(s.roughness, 0.95, copertura);
}

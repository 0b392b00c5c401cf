// Primed canvas with its weave, on which the mask's inks lie, a little thinner over the threads.
uniform sampler2D _Splatmap;
uniform vec4 _Dimensioni;

void Shade(inout Surface s) {
    vec2 p = (s.uv - 0.5) * _Dimensioni.xy;
    vec2 weave = abs(fract(p * 26.0) - 0.5);
    float threads = smoothstep(0.1, 0.45, max(weave.x, weave.y));
    vec4 noise = Noise(p * 7.0);
    vec3 canvas = vec3(0.96, 0.94, 0.9) * (0.955 + 0.02 * noise.x - 0.04 * threads);

    vec4 ink = texture(_Splatmap, s.uv);
    vec3 colour = ink.rgb / max(ink.a, 1e-4);
    float cover = ink.a * (0.93 - 0.12 * threads + 0.06 * noise.y);
    // Where the ink pooled it dried darker at its edge.
    float edge = smoothstep(0.15, 0.6, ink.a) * (1.0 - smoothstep(0.6, 1.0, ink.a));
    s.color = mix(canvas, colour * (0.92 - 0.2 * edge), Saturate(cover));
    s.roughness = mix(0.95, 0.45, ink.a);
}

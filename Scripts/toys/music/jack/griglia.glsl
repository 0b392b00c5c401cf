// The cloth over a speaker: a basket weave of thick threads, two of them laid together each way,
// with a darker thread every few that runs down the grille in stripes.
uniform float _Scale;

void Shade(inout Surface s) {
    vec2 p = s.local.xy / _Scale * 5.0;
    vec2 cella = floor(p), f = fract(p);
    // Over and under by pairs: where the warp lies on top, the weft sinks beneath it.
    float orditoSopra = mod(floor(cella.x * 0.5) + floor(cella.y * 0.5), 2.0);
    float ordito = sin(3.14159 * f.x), trama = sin(3.14159 * f.y);
    float altezza = mix(trama * 0.7, ordito, orditoSopra);
    float visibile = Saturate(1.5 - 2.5 * max(fwidth(p.x), fwidth(p.y)));
    float filo = mix(cella.y, cella.x, orditoSopra);
    float scuro = step(4.5, mod(filo, 6.0));
    s.color *= mix(0.95, (0.84 + 0.18 * altezza) * (1.0 - 0.12 * scuro), visibile);
    Bump(s, 0.02 * _Scale * altezza * visibile);
    vec4 rumore = Noise(s.local.xy * 0.6);
    s.color *= 0.96 + 0.08 * rumore.x;
    float bordo = 1.0 - Saturate(dot(s.normal, s.toEye));
    s.color = mix(s.color, vec3(1.0), 0.18 * bordo * bordo);
}

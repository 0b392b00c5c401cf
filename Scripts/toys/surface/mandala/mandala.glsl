// A printed mandala on smooth drawing paper, in sRGB as the lighting takes it: each region shows
// its colour as a felt-tip fills it, and the black lines lie over all.
uniform sampler2D _Regioni, _Linee, _Colori;
uniform vec2 _Dimensioni;

void Shade(inout Surface s) {
    vec2 p = s.local.xz;
    vec2 uv = p / _Dimensioni + 0.5;
    vec4 fibre = Noise(mat2(9.0, 2.8, -5.2, 23.0) * p);
    s.color *= 0.975 + 0.035 * fibre.w;

    vec4 regione = texture(_Regioni, uv);
    int indice = int(regione.r * 255.0 + 0.5) + 256 * int(regione.g * 255.0 + 0.5);
    vec3 colore = texelFetch(_Colori, ivec2(indice % 64, indice / 64), 0).rgb;
    // Ink lies a little unevenly, darker where the grain holds more of it.
    float carico = 0.93 + 0.1 * fibre.y;
    s.color *= mix(vec3(1.0), colore * carico, step(colore.r + colore.g + colore.b, 2.99));

    float linea = texture(_Linee, uv).r;
    s.color = mix(s.color, vec3(0.035, 0.035, 0.045), linea);
}

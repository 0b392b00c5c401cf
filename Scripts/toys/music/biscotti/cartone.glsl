// Cardboard in the colour of this batch's box: short fibres over a faint cloudiness, and round the
// box's sides a thin printed line a little below the rim.
uniform vec4 _Colore;

void Shade(inout Surface s) {
    vec2 p = s.local.xz * 2.2 + s.local.y * 1.7;
    vec4 fibre = Noise(vec2(p.x * 1.4 + p.y, p.y * 4.0 - p.x * 1.8));
    vec4 nubi = Noise(p * 0.35);
    s.color *= _Colore.rgb * (1.0 + 0.07 * (fibre.w - 0.5) + 0.06 * (nubi.y - 0.5));
    float fianco = 1.0 - smoothstep(0.2, 0.4, abs(s.localNormal.y));
    float riga = smoothstep(0.012, 0.0, abs(s.local.y + 0.17) - 0.022) * fianco;
    s.color = mix(s.color, vec3(0.98, 0.95, 0.88), 0.75 * riga);
}

// Striped wallpaper with a small sprig in every other stripe.
void Shade(inout Surface s) {
    vec2 p = s.local.xy;
    float banda = fract(p.x / 1.2);
    float riga = smoothstep(0.0, 0.02 + fwidth(banda), abs(banda - 0.5) - 0.22);
    vec2 cella = vec2(banda - 0.75, fract(p.y / 1.1) - 0.5);
    float rametto = 1.0 - smoothstep(0.04, 0.06, length(cella * vec2(1.0, 1.6)));
    s.color *= mix(0.9, 1.0, riga) * (1.0 - 0.08 * rametto * step(0.5, banda));
    s.color *= 0.97 + 0.06 * Noise(p * 3.0).z;
}

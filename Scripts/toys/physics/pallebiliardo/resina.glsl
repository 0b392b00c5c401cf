// Polished resin. A white spot on each pole holds the number, and a striped ball is white with a
// band of its colour round the middle; `custom.x` is 1 for a striped ball. The number stands a
// hair above the ball and keeps its own ink.
void Shade(inout Surface s) {
    vec3 d = normalize(s.local);
    float polo = abs(d.z);
    float soglia = s.custom.x > 0.5 ? 0.52 : 0.86;
    float bianco = Saturate((polo - soglia) / max(fwidth(polo), 1e-4) + 0.5);
    float numero = step(1.002, length(s.local));
    s.color = mix(s.color, vec3(0.95, 0.92, 0.85), bianco * (1.0 - numero));
}

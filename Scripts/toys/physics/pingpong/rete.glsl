// A square mesh of cords, `_Maglia` apart, on a see-through sheet.
uniform float _Maglia;

void Shade(inout Surface s) {
    vec2 cell = s.local.xy / _Maglia;
    vec2 cord = clamp((abs(fract(cell) - 0.5) - 0.39) / fwidth(cell) + 0.5, 0.0, 1.0);
    s.alpha *= mix(0.14, 1.0, max(cord.x, cord.y));
}

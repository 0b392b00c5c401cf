// Rows of seats along each step of the stand, a few of them taken by people in bright clothes.
uniform float _Alzata;  // The height of a step, in metres.

void Shade(inout Surface s) {
    if (s.localNormal.z > -0.5) return;
    vec2 cella = vec2(s.local.x / 0.55, s.local.y / _Alzata);
    vec2 dentro = fract(cella) - vec2(0.5, 0.6);
    float sedile = Saturate((0.3 - max(abs(dentro.x) - 0.08, abs(dentro.y) - 0.1)) / fwidth(cella.x) * 0.3);
    // Rows too small to draw blur into the step's colour.
    sedile *= Saturate(1.6 - 2.5 * max(fwidth(cella.x), fwidth(cella.y)));
    float caso = Hash(floor(cella));
    vec3 colore = caso < 0.06 ? vec3(0.93, 0.6, 0.5) : caso < 0.1 ? vec3(0.95, 0.85, 0.55)
                : caso < 0.13 ? vec3(0.96, 0.95, 0.92) : s.color * 1.12;
    s.color = mix(s.color * (0.8 + 0.2 * smoothstep(-0.6, 0.3, dentro.y)), colore, sedile);
}

// The wave and what it leaves, kept to the sand: the water with its foaming front (`_Modo` 0),
// the sand's wet sheen (1) and the lace of foam on it (2).
uniform vec2 _Cortile;
uniform float _Modo;

void Shade(inout Surface s) {
    vec2 p = s.position.xy;
    vec2 inside = step(abs(p), _Cortile * 0.5);
    s.alpha *= inside.x * inside.y;
    float lace = Clouds(p * 2.2 + vec2(0.0, uTime * 0.25));
    float holes = smoothstep(0.47, 0.55, lace) * smoothstep(0.66, 0.58, lace);

    if (_Modo < 0.5) {
        // Deeper and bluer behind the front, with foam along it that breaks into lace.
        float behind = 1.0 - s.uv.y;
        float wobble = 0.012 * sin(p.x * 2.3 + uTime * 2.1) + 0.008 * sin(p.x * 5.1 - uTime * 3.3);
        float d = behind + wobble;
        float foam = smoothstep(0.0, 0.012, d) * (1.0 - smoothstep(0.025, 0.07, d));
        float trail = (1.0 - smoothstep(0.06, 0.22, d)) * holes;
        vec3 water = mix(vec3(0.55, 0.82, 0.8), vec3(0.3, 0.6, 0.66), smoothstep(0.0, 0.5, d));
        float shimmer = smoothstep(0.62, 0.75, Clouds(p * 1.6 - vec2(uTime * 0.3, uTime * 0.5)));
        s.color = mix(water + 0.1 * shimmer, vec3(0.97, 0.99, 1.0), max(foam, trail * 0.8));
        s.alpha *= max(mix(0.35, 0.62, smoothstep(0.0, 0.4, d)), max(foam, trail * 0.8))
                 * step(0.0, d);
    } else if (_Modo < 1.5) {
        s.color = vec3(0.5, 0.42, 0.33) * (0.9 + 0.2 * lace);
        s.alpha *= 0.42;
    } else {
        s.color = vec3(0.98);
        s.alpha *= 0.55 * holes;
    }
}

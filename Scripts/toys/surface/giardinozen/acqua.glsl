// The wave and what it leaves, kept to the sand: the water with its foaming front (`_Modo` 0),
// the sand's wet sheen (1) and the lace of foam on it (2).
uniform vec2 _Cortile;
uniform float _Modo;

void Shade(inout Surface s) {
    vec2 p = s.position.xy;
    vec2 inside = step(abs(p), _Cortile * 0.5);
    s.alpha *= inside.x * inside.y;
    // Foam breaks into a net of thin threads round the holes in it.
    float lace = Clouds(p * 3.4 + vec2(0.0, uTime * 0.25));
    float threads = 1.0 - smoothstep(0.006, 0.03, abs(lace - 0.5));
    float holes = threads * (0.6 + 0.4 * Noise(p * 9.0).x);

    if (_Modo < 0.5) {
        // Deeper and bluer behind a ragged front of foam, which breaks up into lace; the light
        // through the ripples draws a net on the sand.
        float behind = 1.0 - s.uv.y;
        float ragged = 0.02 * (Clouds(vec2(p.x * 0.9, uTime * 0.4)) - 0.5)
                     + 0.006 * sin(p.x * 3.1 + uTime * 2.3);
        float d = behind + ragged;
        float froth = Noise(p * 5.0 + vec2(uTime * 0.3, -uTime * 0.6)).y;
        float foam = smoothstep(0.0, 0.005, d) * (1.0 - smoothstep(0.02, 0.1, d + 0.04 * froth));
        foam *= smoothstep(0.2, 0.42, froth + 0.6 * (1.0 - smoothstep(0.0, 0.035, d)));
        float trail = (1.0 - smoothstep(0.05, 0.25, d)) * holes;
        vec3 water = mix(vec3(0.62, 0.86, 0.84), vec3(0.32, 0.62, 0.68), smoothstep(0.0, 0.45, d));
        float net = Clouds(p * 1.1 + vec2(uTime * 0.2, uTime * 0.35));
        float caustic = 1.0 - smoothstep(0.0, 0.035, abs(net - 0.5));
        s.color = mix(water + 0.12 * caustic, vec3(0.97, 0.99, 1.0), max(foam, trail * 0.7));
        s.alpha *= max(mix(0.3, 0.6, smoothstep(0.0, 0.4, d)), max(foam, trail * 0.7))
                 * smoothstep(0.0, 0.003, d);
    } else if (_Modo < 1.5) {
        s.color = vec3(0.5, 0.42, 0.33) * (0.9 + 0.2 * lace);
        s.alpha *= 0.42;
    } else {
        s.color = vec3(0.98);
        s.alpha *= 0.55 * holes;
    }
}

// The shadow that the walls of snow cast over the cleared ground, away from the light.
uniform sampler2D _Splatmap;
uniform vec2 _Cortile;
uniform float _Riempimento;  // How far fresh snow has filled the paths, 0..1.

float Snow(vec2 p) {
    vec2 uv = p / _Cortile + 0.5;
    vec2 inside = step(vec2(0.0), uv) * step(uv, vec2(1.0));
    return 1.0 - texture(_Splatmap, uv).r * inside.x * inside.y * (1.0 - _Riempimento);
}

void Shade(inout Surface s) {
    vec2 p = s.position.xz;
    vec2 toLight = normalize(uToLight.xz + vec2(1e-4));
    float here = Snow(p);
    float over = max(Snow(p + toLight * 0.18), max(Snow(p + toLight * 0.36), Snow(p + toLight * 0.6)));
    s.color = vec3(0.16, 0.22, 0.34);
    s.alpha = 0.55 * smoothstep(0.2, 0.8, over) * (1.0 - smoothstep(0.3, 0.7, here));
}

// Square floor tiles, each glazed a shade apart, with soft grout between them.
uniform float _Scale;

void Shade(inout Surface s) {
    vec2 p = s.position.xz / _Scale;
    vec2 cella = floor(p);
    vec2 f = abs(fract(p) - 0.5);
    float giunto = smoothstep(0.47, 0.49, max(f.x, f.y));
    float tono = Noise(cella * 7.31).x;
    s.color *= mix(0.95 + 0.07 * tono, 0.8, giunto);
    s.roughness = mix(0.25, 0.8, giunto);
}

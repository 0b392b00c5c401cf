// A bathroom wall of long glazed tiles, laid like bricks, each a shade apart, with soft grout.
uniform float _Scale;

void Shade(inout Surface s) {
    vec2 p = s.position.xy / (_Scale * vec2(2.0, 1.0));
    float fila = floor(p.y);
    p.x += 0.5 * mod(fila, 2.0);
    vec2 cella = floor(p);
    vec2 f = abs(fract(p) - 0.5) * vec2(2.0, 1.0);
    float giunto = smoothstep(0.94, 0.975, max(f.x, f.y * 2.0));
    float tono = Noise(cella * 5.17 + 0.3).x;
    // The glaze swells a little towards each tile's middle.
    float cuscino = 1.0 - 0.05 * dot(f, f);
    s.color *= mix((0.97 + 0.04 * tono) * cuscino, 0.86, giunto);
    s.roughness = mix(0.22, 0.85, giunto);
}

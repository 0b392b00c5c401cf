// Mown stubble on the lawn, in the pale and dark bands that a mower leaves; past it, a gravel path.
uniform vec4 _Prato;  // The lawn's half width and half depth.

void Shade(inout Surface s) {
    vec2 p = s.local.xz;
    vec2 fuori = abs(p) - _Prato.xy;
    float prato = 1.0 - smoothstep(-0.02, 0.02, max(fuori.x, fuori.y));

    vec4 fine = Noise(p * 38.0), grossa = Noise(p * 5.0);
    float banda = step(0.5, fract(p.x / 1.2 + 0.5));
    vec3 stoppia = mix(vec3(0.42, 0.58, 0.22), vec3(0.36, 0.52, 0.2), banda);
    stoppia *= 0.82 + 0.3 * fine.x;
    stoppia = mix(stoppia, vec3(0.62, 0.66, 0.3), 0.25 * smoothstep(0.6, 0.9, fine.y));
    stoppia *= 0.92 + 0.1 * grossa.z;

    vec4 sassi = Noise(p * 16.0);
    vec3 ghiaia = vec3(0.74, 0.69, 0.6) * (0.8 + 0.3 * sassi.x) * (0.94 + 0.08 * fine.w);
    ghiaia = mix(ghiaia, vec3(0.52, 0.48, 0.42), 0.4 * smoothstep(0.65, 0.85, sassi.y));

    s.color = mix(ghiaia, stoppia, prato);
    s.roughness = 0.9;
}

// One of the layers that the snow is drawn as. The mask holds how cleared each spot is; where it
// begins to clear, the snow that the scoop pushed aside rises in a bank, and where it is clear
// there is none. A layer shows wherever the snow stands higher than it.
uniform sampler2D _Splatmap;
uniform vec2 _Cortile;  // The yard's size; beyond it the snow lies untouched.
uniform float _Riempimento;  // How far fresh snow has filled the paths, 0..1.
uniform float _AltezzaNeve;
uniform float _Strati;  // How many layers there are.

float Cleared(vec2 p) {
    vec2 uv = p / _Cortile + 0.5;
    vec2 inside = step(vec2(0.0), uv) * step(uv, vec2(1.0));
    return texture(_Splatmap, uv).r * inside.x * inside.y * (1.0 - _Riempimento);
}

void Shade(inout Surface s) {
    vec2 p = s.position.xz;
    vec4 drift = Noise(p * 0.9);
    float m = Cleared(p) + 0.12 * (drift.y - 0.5);
    float bank = smoothstep(0.02, 0.25, m) * (1.0 - smoothstep(0.3, 0.55, m));
    float depth = _AltezzaNeve * (0.76 + 0.1 * drift.x + 0.3 * bank) * (1.0 - smoothstep(0.4, 0.7, m));
    float y = s.position.y;
    // Only the two highest layers under the top show, which hide the rest anyway, so that each
    // pixel is lit about twice however many layers there are.
    float band = 2.2 * _AltezzaNeve / max(_Strati - 1.0, 1.0) + step(_AltezzaNeve * 0.999, y) * 1e3;
    s.alpha = step(y + 0.02 * _AltezzaNeve * step(y, 0.001), depth) * step(depth, y + band);

    // Slopes from the depth's change across the screen, so that banks and walls catch the light.
    vec3 surface = vec3(p.x, depth, p.y);
    vec3 n = normalize(cross(dFdy(surface), dFdx(surface)));
    if (s.alpha < 0.5) return;
    s.normal = normalize(mix(vec3(0.0, 1.0, 0.0), n * sign(n.y + 1e-4), 0.75));
    // The wind has left the top in soft drifts, and ripples on them.
    // The drifts lie long across the wind.
    vec4 dune = Noise(p * vec2(0.09, 0.3) + 3.7);
    s.normal = normalize(s.normal + vec3(drift.z - 0.5, 0.0, drift.w - 0.5) * 0.45 +
                         vec3(dune.x - 0.5, 0.0, dune.y - 0.5) * 0.6);

    // Where it is shallower the snow is bluer, in the shade of the walls over it.
    float height = Saturate(depth / (0.72 * _AltezzaNeve));
    vec4 grain = Noise(p * 7.0);
    s.color = mix(vec3(0.56, 0.67, 0.86), vec3(0.97, 0.98, 1.0), smoothstep(0.0, 0.95, height));
    s.color *= 0.975 + 0.04 * grain.w;
    // The hollows between drifts lie in a cool, faint shade.
    s.color *= mix(vec3(0.93, 0.95, 0.99), vec3(1.0), smoothstep(0.3, 0.7, dune.z));
    float glint = smoothstep(0.93, 0.99, grain.x) * height;
    s.emission += vec3(0.5, 0.55, 0.6) * glint;
}

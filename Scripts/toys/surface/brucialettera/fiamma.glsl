// One tongue of flame on a particle: soft below, licking upwards as it ages.
uniform sampler2D _Splatmap;
uniform vec2 _Foglio;  // The sheet's size, for a flame that needs paper to feed on; else zero.

void Displace(inout Point p) {
    if (_Foglio.x == 0.0) return;
    vec2 uv = p.origin.xz / _Foglio + 0.5;
    vec2 border = min(uv, 1.0 - uv);
    float burnt = textureLod(_Splatmap, uv, 0.0).r;
    p.position *= smoothstep(-0.04, 0.02, min(border.x, border.y)) * smoothstep(0.15, 0.5, burnt) *
                  (1.0 - smoothstep(0.95, 1.09, burnt));
}

// fragment

void Shade(inout Surface s) {
    float age = s.custom.x, seed = s.custom.y;
    vec2 p = vec2(s.uv.x * 2.0 - 1.0, s.uv.y);
    vec4 draught = Noise(vec2(seed * 8.0 + p.x * 0.9, p.y * 1.1 - age * 1.7));
    p.x += (draught.x - 0.5) * 0.9 * p.y + (draught.y - 0.5) * 0.4 * p.y;

    float width = 1.9 * sqrt(p.y) * pow(1.0 - p.y, 1.25);
    float body = (1.0 - p.x * p.x / max(width * width, 1e-4)) * smoothstep(0.0, 0.5, width) *
                 smoothstep(0.0, 0.22, p.y);
    float heat = body * (1.15 - 0.9 * p.y) * s.tint.g;
    s.color = mix(vec3(1.0, 0.27, 0.04), vec3(1.0, 0.6, 0.1), smoothstep(0.1, 0.6, heat));
    s.color = mix(s.color, vec3(1.0, 0.97, 0.78), smoothstep(0.6, 0.95, heat));
    // It adds more light than it hides, so that tongues melt together and still show on white.
    s.color *= 1.22;
    s.alpha *= 0.8 * smoothstep(0.0, 0.75, body);
}

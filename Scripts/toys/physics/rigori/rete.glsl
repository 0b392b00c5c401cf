// Diamond mesh of white cord on a see-through sheet, bulging where a ball has struck it.
uniform vec4 _Colpo;   // The world point struck, and the reach of the bulge in metres.
uniform vec3 _Spinta;  // How far, and which way, the point struck is pushed now.

void Displace(inout Point p) {
    vec3 mondo = p.origin + p.position;
    float d = distance(mondo, _Colpo.xyz) / max(_Colpo.w, 1e-3);
    p.offset = _Spinta * exp(-d * d);
}

// fragment
void Shade(inout Surface s) {
    vec2 cella = vec2(s.uv.x + s.uv.y, s.uv.y - s.uv.x) / 0.16;
    vec2 w = fwidth(cella);
    vec2 corda = clamp((abs(fract(cella) - 0.5) - 0.43) / w + 0.5, 0.0, 1.0);
    // Far away the cords blur into a faint veil.
    float velo = Saturate(max(w.x, w.y) * 3.0 - 0.6);
    s.alpha *= mix(max(corda.x, corda.y), 0.35, velo);
}

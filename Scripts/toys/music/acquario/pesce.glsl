// A tropical fish on a strip, head to the left: custom.x picks the kind, 0 striped, 1 round and
// 2 long-finned. The material's colour is the body's.
float Blob(vec2 p, vec2 centre, vec2 radii) { return length((p - centre) / radii); }

void Shade(inout Surface s) {
    vec2 p = s.uv * 2.0 - 1.0;
    float kind = s.custom.x;
    float aa = fwidth(p.x) * 1.5;
    vec2 radii = kind < 0.5 ? vec2(0.62, 0.5) : (kind < 1.5 ? vec2(0.5, 0.62) : vec2(0.55, 0.38));
    vec2 centre = vec2(-0.2, 0.0);
    float d = Blob(p, centre, radii);
    float body = 1.0 - smoothstep(1.0 - aa * 2.0, 1.0, d);

    // The tail fans out from the back of the body.
    float t = (p.x - 0.3) / 0.65;
    float spread = kind > 1.5 ? 0.95 : (kind > 0.5 ? 0.6 : 0.5);
    float tailHalf = mix(0.1, spread, clamp(t, 0.0, 1.0)) * (1.0 - 0.35 * smoothstep(0.7, 1.0, t) *
        (1.0 - abs(p.y) / max(spread, 0.01)));
    float tail = step(0.0, t) * (1.0 - smoothstep(0.96, 1.0, t)) *
                 (1.0 - smoothstep(tailHalf - aa, tailHalf + aa, abs(p.y)));
    // Fins above and below, swept back from the middle of the body: short on most, long trailing
    // veils on the long-finned.
    float along = (p.x - centre.x) / radii.x;
    float edgeY = radii.y * sqrt(max(0.0, 1.0 - along * along));
    float finH = kind > 1.5 ? 0.6 : (kind > 0.5 ? 0.34 : 0.2);
    float u = (along + 0.55) / (kind > 1.5 ? 2.0 : 1.5);
    float bump = finH * pow(sin(3.1416 * pow(clamp(u, 0.0, 1.0), 0.6)), 0.8);
    float fin = step(0.0, u) * step(u, 1.0) *
                (1.0 - smoothstep(edgeY + bump - aa, edgeY + bump + aa, abs(p.y)));
    float fins = max(tail, fin);

    vec3 base = s.color;
    vec3 finColor = mix(base, vec3(1.0), 0.3);
    vec3 color = mix(base * 1.1, vec3(1.0, 0.97, 0.9), 0.45 * smoothstep(0.0, -0.5, p.y));
    if (kind < 0.5) {
        // White bands edged in black, as the reef fish wear them.
        float band = 0.0;
        for (int i = 0; i < 3; ++i) {
            float x = -0.55 + 0.38 * float(i);
            band = max(band, 1.0 - smoothstep(0.07, 0.07 + aa, abs(p.x - x)));
            color = mix(color, vec3(0.08), (1.0 - smoothstep(0.1, 0.1 + aa, abs(p.x - x))) *
                                               smoothstep(0.07, 0.07 + aa, abs(p.x - x)));
        }
        color = mix(color, vec3(1.0), band);
        finColor = mix(base, vec3(0.1), 0.25);
    } else if (kind < 1.5) {
        // Thin dark bars over a round, bright body.
        float bars = 1.0 - smoothstep(0.03, 0.03 + aa, abs(fract((p.x + 0.1) * 3.2) - 0.5) - 0.0);
        color = mix(color, base * 0.35, 0.8 * bars * step(-0.6, p.x));
        finColor = mix(base, vec3(0.2, 0.25, 0.6), 0.5);
    } else {
        // Scales picked out in a lighter shade, veils that fade at their ends.
        vec2 cell = fract(p * vec2(9.0, 9.0)) - 0.5;
        color = mix(color, mix(base, vec3(1.0), 0.35), 0.35 * (1.0 - smoothstep(0.2, 0.5, length(cell))));
        finColor = mix(base, vec3(1.0, 0.6, 0.9), 0.35);
    }
    // The gill's curve and the eye.
    float gill = 1.0 - smoothstep(0.015, 0.015 + aa, abs(Blob(p, centre + vec2(-0.25, 0.0), radii * 0.9) - 1.0));
    color = mix(color, base * 0.6, 0.5 * gill * body);
    vec2 eyeAt = centre + vec2(-radii.x * 0.62, radii.y * 0.22);
    float eye = length(p - eyeAt);
    color = mix(color, vec3(1.0), 1.0 - smoothstep(0.1, 0.1 + aa, eye));
    color = mix(color, vec3(0.05, 0.07, 0.12), 1.0 - smoothstep(0.06, 0.06 + aa, eye));
    color = mix(color, vec3(1.0), 1.0 - smoothstep(0.02, 0.02 + aa, length(p - eyeAt - vec2(-0.02, 0.025))));

    float finAlpha = fins * (kind > 1.5 ? 0.85 - 0.35 * smoothstep(0.3, 1.0, abs(p.y)) : 0.9);
    s.color = body > 0.01 ? color : finColor;
    s.alpha = max(body, finAlpha * (1.0 - body));
}

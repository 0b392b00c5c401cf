// The liquid of a lava lamp and the wax in it. The wax is a field of blobs in the lamp's plane,
// each given as x, y and radius in the object's space; where their sum reaches 1 is wax, rounded
// by the field's slope and lit from within, brighter near the bulb below.
uniform vec4 _B0, _B1, _B2, _B3, _B4, _B5, _B6;
uniform vec4 _Wax;   // The wax's colour.
uniform vec4 _Pool;  // The heap of wax on the bottom: x, y and radius, like a blob.
uniform vec4 _Heat;  // The heights of the bulb's warmth, full at x and gone at y.

float Blob(vec4 b, vec2 p, inout vec2 slope) {
    vec2 d = p - b.xy;
    float q = dot(d, d) + 1e-4;
    float r2 = b.z * b.z;
    slope -= 2.0 * r2 * d / (q * q);
    return r2 / q;
}

void Shade(inout Surface s) {
    vec2 p = s.local.xy;
    vec2 slope = vec2(0.0);
    float field = Blob(_B0, p, slope) + Blob(_B1, p, slope) + Blob(_B2, p, slope) +
                  Blob(_B3, p, slope) + Blob(_B4, p, slope) + Blob(_B5, p, slope) +
                  Blob(_B6, p, slope) + Blob(_Pool, p, slope);
    float wax = Edge(field - 1.0);
    float warmth = smoothstep(_Heat.y, _Heat.x, p.y);

    // The liquid is clear and deep at its sides and lit through at its middle.
    float facing = Saturate(dot(s.normal, s.toEye));
    vec3 liquid = s.color * (0.55 + 0.45 * facing) * (0.8 + 0.45 * warmth);

    // Near its rim a blob turns away from the eye, along the slope of the field.
    float depth = Saturate((field - 1.0) * 0.9);
    float rim = 1.0 - sqrt(depth);
    vec2 outwards = -slope / max(length(slope), 1e-5);
    vec3 rounded = normalize(vec3(outwards * rim * 0.9, -1.0));
    vec3 waxColor = _Wax.rgb * (0.95 + 0.2 * warmth) * (0.75 + 0.25 * sqrt(depth));

    s.color = mix(liquid, waxColor, wax);
    s.normal = normalize(mix(s.normal, rounded, wax));
    s.roughness = mix(0.18, 0.4, wax);
    s.emission = mix(liquid * (0.25 + 0.35 * warmth), waxColor * (0.4 + 0.35 * warmth), wax);
}

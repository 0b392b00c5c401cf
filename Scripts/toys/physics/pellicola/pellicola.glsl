// The film: misty where it is stuck, and a glossy roll where it is folded back. See Foglio.h.
uniform vec4 _Shape;  // Half the width, the corners' radius, and 1 for the flap.

void Shade(inout Surface s) {
    vec2 corner = abs(s.uv) - vec2(_Shape.x, s.custom.w * 0.5) + _Shape.y;
    float outside = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - _Shape.y;
    float fold = dot(s.position.xy, s.custom.xy) + s.custom.z;
    float rim = Edge(outside + 0.06);
    float slant = s.uv.y + 0.9 * s.uv.x;

    if (_Shape.z > 0.5) {
        vec2 bands = (fold - vec2(0.5, 1.25)) * vec2(4.0, 2.5);
        float gleam = dot(exp(-bands * bands), vec2(1.0, 0.35));
        float roll = exp(-abs(fold) * 5.0);
        s.color = mix(mix(vec3(0.86, 0.93, 0.98), vec3(0.55, 0.66, 0.8), Saturate(roll)), vec3(1.0), Saturate(gleam + rim));
        s.alpha = 0.58 + 0.3 * exp(-abs(fold) * 0.5) + 0.2 * gleam + 0.05 * sin(slant * 0.9) + 0.3 * rim;
    } else {
        float sheen = smoothstep(1.0, 1.3, slant) * (1.0 - smoothstep(2.6, 4.6, slant)) +
                      0.7 * smoothstep(-0.2, 0.0, slant) * (1.0 - smoothstep(0.4, 0.6, slant));
        s.color = vec3(0.9, 0.95, 1.0);
        s.alpha = 0.33 + 0.012 * slant + 0.12 * sheen + 0.35 * rim;
    }
    s.alpha = Saturate(s.alpha) * Edge(-outside) * Edge(fold);
}

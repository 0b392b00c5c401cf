// The soft shadow of a sheet. See Foglio.h.
uniform vec4 _Shape;  // Half the width, the corners' radius, and 1 for the flap.

void Shade(inout Surface s) {
    vec2 corner = abs(s.uv) - vec2(_Shape.x, s.custom.w * 0.5) + _Shape.y;
    float outside = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - _Shape.y;
    float fold = dot(s.position.xy, s.custom.xy) + s.custom.z;
    if (_Shape.z > 0.5) {
        // Round the flap's edge, and only faintly through it.
        s.alpha *= (1.0 - smoothstep(-0.1, 0.55, outside)) * smoothstep(-0.1, 0.6, fold) * (1.0 - 0.6 * Edge(-outside));
    } else {
        // On the bare glass behind the fold.
        s.alpha *= Edge(-outside) * exp(-abs(fold) * 1.7) * Edge(-fold);
    }
}

// Long streaks, fine pores and wavering rings; each board is cut from another part of the tree.
// With `_Rings`, the end grain of a log instead: rings round the grain's axis.
uniform vec3 _Along, _Across;
uniform float _Scale, _Grain, _Boards, _Rings;

// Each ring is pale early wood darkening to a thin band of late wood; the pith is dark, and a few
// cracks run out from it.
float EndGrain(vec3 local) {
    vec3 side = cross(_Along, _Across);
    vec2 p = vec2(dot(local, _Across), dot(local, side));
    float r = length(p);
    vec4 noise = Noise(p * 1.7 / _Scale + 11.0);
    float t = r * _Rings * (1.0 + 0.1 * (noise.x - 0.5)) + 0.35 * (noise.y - 0.5);
    float late = smoothstep(0.6, 0.92, fract(t)) * (1.0 - smoothstep(0.92, 1.0, fract(t)));
    float angle = atan(p.y, p.x);
    float crack = smoothstep(0.96, 1.0, Noise(vec2(angle * 1.3, 0.5)).z) * step(0.2 / _Rings, r);
    return 0.1 + 0.75 * late + 0.2 * (noise.z - 0.5) + 0.9 * smoothstep(0.35, 0.0, r * _Rings) +
           0.7 * crack;
}

void Shade(inout Surface s) {
    if (_Rings > 0.0) {
        s.color *= 1.0 - _Grain * EndGrain(s.local) * vec3(0.2, 0.3, 0.42);
        return;
    }
    float along = dot(s.local, _Along);
    float across = dot(s.local, _Across);
    float board = _Boards > 0.0 ? across / _Boards : 0.5;
    float pick = Hash(vec2(floor(board), 3.0));
    across += 0.83 * dot(s.local, cross(_Along, _Across));

    vec4 noise = Noise(vec2(along * 0.11, across * 2.2) / _Scale + pick * 5.0);
    float ring = abs(fract(noise.x * 7.0 + across * 2.5 / _Scale) * 2.0 - 1.0);
    float dark = 0.4 * (noise.y - 0.5) + 0.5 * (noise.z - 0.5) + 0.75 * (noise.w - 0.5) +
                 0.2 * ring * ring + 0.1;
    if (_Boards > 0.0) {
        float seam = abs(fract(board + 0.5) - 0.5) / max(fwidth(board) * 1.2, 0.02);
        dark += 0.4 * (pick - 0.5) + 0.5 * Saturate(1.0 - seam);
    }
    s.color *= 1.0 - _Grain * dark * vec3(0.2, 0.27, 0.37);
}

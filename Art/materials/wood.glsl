// Long streaks, fine pores and wavering rings; each board is cut from another part of the tree.
uniform vec3 _Along, _Across;
uniform float _Scale, _Grain, _Boards;

void Shade(inout Surface s) {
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

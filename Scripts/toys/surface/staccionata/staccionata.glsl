// Weathered boards that take a coat of glossy paint wherever the mask is white. The mask covers
// the boards from the grass to their shoulders; above and below, they take its nearest row.
uniform sampler2D _Splatmap;
uniform vec4 _Dimensioni;  // The mask's width and height, and the height of its bottom edge.
uniform float _Pieno;  // 1 for a fence that is painted all over and needs no mask.

void Shade(inout Surface s) {
    vec2 p = s.local.xy;
    // Grain runs up the boards, with a knot here and there.
    vec4 grain = Noise(vec2(p.x * 9.0 + 3.0 * Noise(p * 0.7).x, p.y * 0.35));
    vec4 fibre = Noise(vec2(p.x * 34.0, p.y * 1.6));
    float lines = smoothstep(0.35, 0.75, grain.y) * 0.6 + fibre.x * 0.4;
    vec3 wood = mix(vec3(0.62, 0.53, 0.43), vec3(0.48, 0.4, 0.33), lines);
    wood *= 0.9 + 0.12 * Noise(p * 1.3).z;

    vec2 uv = vec2(p.x / _Dimensioni.x + 0.5, clamp((p.y - _Dimensioni.z) / _Dimensioni.y, 0.005, 0.995));
    vec4 streak = Noise(vec2(p.x * 3.0, p.y * 17.0));
    float mask = max(texture(_Splatmap, uv).r, _Pieno);
    float paint = smoothstep(0.3, 0.7, mask + 0.25 * (streak.y - 0.5) * (1.0 - _Pieno));

    // A single coat: the grain still shows through, and the brush leaves faint ridges.
    vec3 coat = s.color * (0.94 + 0.06 * streak.x) * (1.0 - 0.07 * lines);
    // Paint gathers a little thicker and darker along the edge of a stroke.
    float rim = 4.0 * paint * (1.0 - paint);
    coat *= 1.0 - 0.14 * rim;
    s.color = mix(wood, coat, paint);
    s.roughness = mix(0.85, 0.14 + 0.1 * streak.z, paint);
    Bump(s, 0.003 * lines * (1.0 - paint) + 0.002 * streak.x * paint);
}

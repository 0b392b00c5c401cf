// The net of a pocket: knotted cords over the dark under the table, fading into it with depth.
void Shade(inout Surface s) {
    vec2 maglia = vec2(s.local.x + s.local.z + s.local.y, s.local.x - s.local.z + s.local.y) / 0.11;
    vec2 corda = abs(fract(maglia) - 0.5);
    float filo = Saturate((0.16 - min(corda.x, corda.y)) / max(fwidth(maglia.x), 1e-4) + 0.5);
    float buio = smoothstep(0.0, -0.7, s.local.y);
    s.color = mix(s.color * 0.18, s.color, filo * (1.0 - 0.8 * buio));
    s.roughness = 0.9;
}

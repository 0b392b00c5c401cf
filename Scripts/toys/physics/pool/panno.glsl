// Worsted baize: a fine nap brushed from the head of the table to the foot, faintly mottled, which
// pales where it is seen at a slant.
void Shade(inout Surface s) {
    vec2 p = s.local.xz;
    vec2 fili = vec2(p.x * 28.0, p.y * 3.0);
    float visibile = Saturate(1.5 - 2.5 * max(fwidth(fili.x), fwidth(fili.y)));
    float pelo = Noise(fili).x - 0.5;
    float macchie = Clouds(p * 0.7) - 0.5;
    s.color *= 1.0 + 0.07 * pelo * visibile + 0.09 * macchie;
    // The lamp over the table.
    s.color *= 1.07 - 0.14 * smoothstep(2.0, 9.0, length(s.local.xz * vec2(1.7, 1.0)));
    float rim = 1.0 - Saturate(dot(s.normal, s.toEye));
    s.color = mix(s.color, s.color * 1.35 + 0.02, 0.5 * rim * rim);
    s.roughness = 0.92;
}

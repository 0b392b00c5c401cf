// Worsted baize: a fine nap brushed from the head of the table to the foot, with a felted fuzz,
// faintly mottled, and paler where it is seen at a slant.
void Shade(inout Surface s) {
    vec2 p = s.local.xz;
    vec2 fili = vec2(p.x * 14.0, p.y * 1.6);
    float pelo = Noise(fili).x - 0.5;
    vec2 fitto = p * 24.0;
    float visibile = Saturate(1.5 - 2.0 * max(fwidth(fitto.x), fwidth(fitto.y)));
    float feltro = Noise(fitto).y - 0.5;
    float macchie = Clouds(p * 0.7) - 0.5;
    s.color *= 1.0 + 0.07 * pelo + 0.1 * feltro * visibile + 0.08 * macchie;
    // The lamp over the table.
    s.color *= 1.07 - 0.14 * smoothstep(2.0, 9.0, length(p * vec2(1.7, 1.0)));
    float rim = 1.0 - Saturate(dot(s.normal, s.toEye));
    s.color = mix(s.color, s.color * 1.35 + 0.02, 0.5 * rim * rim);
    s.roughness = 0.92;
}

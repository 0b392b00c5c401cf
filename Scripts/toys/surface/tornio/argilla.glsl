// Wet clay: slip glistening over it, the throwing lines that the fingers leave round it, and
// streaks of slip that turn with the wheel.
void Shade(inout Surface s) {
    float angolo = atan(s.local.z, s.local.x);
    vec4 rumore = Noise(vec2(angolo * 1.6, s.local.y * 2.2));
    // A gentle spiral, as the fingers rise, so that the lines climb as the wheel turns.
    float linee = sin(s.local.y * 26.0 + angolo + rumore.x * 3.0);
    float striscia = smoothstep(0.55, 0.9, rumore.y) * smoothstep(0.2, 0.8, rumore.z);
    s.color *= 1.0 - 0.06 * linee - 0.1 * (rumore.w - 0.5);
    s.color = mix(s.color, s.color * vec3(1.18, 1.12, 1.06), striscia);
    s.roughness = mix(0.34, 0.16, striscia);
    Bump(s, 0.004 * linee);
}

// A low blister of air, lit from the upper left. It shows only where the film is stuck.
void Shade(inout Surface s) {
    vec2 p = s.uv * 2.0;
    float radius = length(p) * (1.08 + 0.04 * sin(3.0 * atan(p.y, p.x) + s.position.x + s.position.y));
    float facing = dot(p, vec2(-0.6, 0.8));
    float rim = smoothstep(0.55, 1.0, radius);
    vec2 fromGlint = p - vec2(-0.33, 0.42);
    float glint = 1.0 - smoothstep(0.08, 0.2, length(fromGlint));
    float shade = rim * Saturate(-facing);
    s.color = mix(vec3(1.0), vec3(0.3, 0.36, 0.56), shade * smoothstep(0.72, 0.95, radius));
    s.alpha = Saturate(0.24 + rim * (0.25 + 0.35 * abs(facing)) + 0.7 * glint) * (1.0 - smoothstep(0.93, 1.0, radius));
    s.alpha *= Saturate((dot(s.position.xy, s.custom.xy) + s.custom.z) * 4.0);
}

// A wooden peel, dusted with flour towards its middle.
void Shade(inout Surface s) {
    vec4 grain = Noise(vec2(s.local.x * 2.2, s.local.z * 0.11)) - 0.5;
    s.color *= 1.0 - dot(grain, vec4(0.3, 0.55, 0.6, 0.75)) * vec3(0.2, 0.27, 0.37);
    vec4 dust = Noise(s.local.xz * 1.1 + 2.0) - 0.5;
    float flour = 0.95 - 0.3 * length(s.local.xz) + dot(dust, vec4(0.6, 0.4, 0.3, 0.25));
    flour *= 0.7 + 0.6 * Hash(floor(s.local.xz * 60.0));
    s.color = mix(s.color, vec3(0.99, 0.97, 0.93), 0.75 * smoothstep(0.0, 0.9, flour));
}

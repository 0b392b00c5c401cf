// The lawn either side of the path: blades of many greens, mottled by the light, and darker where
// the grass grows thick.
void Shade(inout Surface s) {
    vec2 p = s.position.xz;
    vec4 blades = Noise(p * vec2(22.0, 9.0));
    vec4 tufts = Noise(p * 2.2 + 4.0);
    float thick = smoothstep(0.35, 0.75, Clouds(p * 0.6));
    vec3 green = mix(vec3(0.36, 0.55, 0.24), vec3(0.5, 0.66, 0.3), blades.x);
    green = mix(green, vec3(0.27, 0.44, 0.19), thick * 0.6 + 0.2 * tufts.y);
    s.color = green * (0.9 + 0.14 * blades.w);
    s.roughness = 0.92;
    Bump(s, 0.01 * blades.x + 0.01 * tufts.z);
}

// A row of flames that lick upwards from the bottom of the picture.
void Shade(inout Surface s) {
    vec4 noise = Noise(vec2(s.uv.x * 9.0, s.uv.y * 1.3 - uTime * 1.7) + s.custom.xy);
    float ends = smoothstep(0.0, 0.2, min(s.uv.x, 1.0 - s.uv.x));
    float heat = (noise.x * 0.8 + noise.y * 0.3) * ends - s.uv.y;
    s.color = mix(vec3(0.98, 0.36, 0.1), vec3(1.0, 0.72, 0.22), smoothstep(0.0, 0.25, heat));
    s.color = mix(s.color, vec3(1.0, 0.96, 0.72), smoothstep(0.22, 0.55, heat));
    s.alpha = smoothstep(0.0, 0.09, heat);
}

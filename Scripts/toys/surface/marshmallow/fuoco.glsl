// A tongue of flame on an upright quad: hottest and whitest low in its middle, licking and
// flickering upwards to orange tips.
void Shade(inout Surface s) {
    vec2 uv = s.uv;
    vec4 n = Noise(vec2(uv.x * 3.0 + s.custom.x, uv.y * 1.6 - uTime * 2.2));
    vec4 m = Noise(vec2(uv.x * 7.0 - s.custom.y, uv.y * 3.0 - uTime * 3.1));
    float x = (uv.x - 0.5) * 2.0 + (n.x - 0.5) * 0.5 * uv.y;
    // Wide at the base, to a point at the top.
    float width = (1.0 - uv.y) * 0.95 + 0.05;
    float body = 1.0 - abs(x) / width;
    float heat = body * 1.2 - uv.y * 0.55 + (m.y - 0.5) * 0.5;
    vec3 color = mix(vec3(0.85, 0.18, 0.03), vec3(1.0, 0.55, 0.1), smoothstep(0.1, 0.45, heat));
    color = mix(color, vec3(1.0, 0.9, 0.55), smoothstep(0.55, 0.95, heat));
    float flame = smoothstep(0.05, 0.2, heat) * smoothstep(0.0, 0.08, uv.y);

    // Sparks that rise from the embers, drift and wink out near the top.
    vec2 grid = vec2(uv.x * 7.0, uv.y * 5.0 - uTime * 1.1);
    vec2 cell = floor(grid);
    float seed = Hash(cell + s.custom.xy);
    vec2 spot = vec2(0.5 + 0.35 * sin(seed * 40.0 + uTime * 1.5), fract(seed * 13.0));
    float spark = smoothstep(0.09, 0.0, length(fract(grid) - spot)) * step(0.72, seed);
    spark *= smoothstep(0.25, 0.45, uv.y) * (1.0 - smoothstep(0.75, 1.0, uv.y));

    s.color = mix(color, vec3(1.0, 0.7, 0.3), Saturate(spark - flame));
    s.alpha = max(flame, spark);
}

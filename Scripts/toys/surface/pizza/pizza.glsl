// Dough that browns and blisters as its skin puffs up. The mask holds the sauce in red and the melted
// cheese in green, and u is the distance from the rim.
uniform sampler2D _Splatmap;
uniform float _Cottura, _Lato;

void Shade(inout Surface s) {
    vec2 p = s.local.xz;
    vec4 broad = Noise(p * 1.3) - 0.5;
    vec4 fine = Noise(mat2(0.8, 0.6, -0.6, 0.8) * p * 4.2 + 3.0) - 0.5;
    vec2 mask = texture(_Splatmap, (p + broad.xy * vec2(0.26, 0.18)) / _Lato + 0.5).rg;
    float fromRim = s.uv.x + broad.y * 0.2;
    float baked = smoothstep(0.1, 1.0, _Cottura);

    float flour = Saturate(0.3 + broad.x * 1.2 + broad.z * 0.6 + fine.w * 0.7);
    vec3 raw = mix(vec3(0.96, 0.87, 0.69), vec3(0.99, 0.96, 0.88), flour);
    float crest = smoothstep(0.0, 0.25, s.uv.x) * smoothstep(0.75, 0.35, s.uv.x);
    float heat = 0.22 + 0.42 * crest + broad.x * 0.45 + broad.y * 0.4 + fine.y * 0.14 + fine.w * 0.1;
    vec3 crust = mix(vec3(0.98, 0.87, 0.62), vec3(0.92, 0.66, 0.31), smoothstep(0.05, 0.6, heat));
    crust = mix(crust, vec3(0.74, 0.42, 0.17), smoothstep(0.55, 1.0, heat));
    float charred = smoothstep(0.2, 0.42, fine.x * 0.8 + broad.y * 0.45 + fine.z * 0.2) * crest;
    crust = mix(crust, vec3(0.4, 0.21, 0.11), 0.8 * charred * baked);
    vec3 color = mix(raw, crust, baked);
    float height = (broad.y * 0.03 + fine.x * 0.012) * (0.25 + baked);

    float depth = min(mask.r, (fromRim - 0.42) * 2.6) + fine.x * 0.16;
    float sauce = smoothstep(0.3, 0.4, depth);
    vec3 tomato = mix(vec3(0.9, 0.33, 0.15), vec3(0.76, 0.17, 0.09),
                      Saturate(depth * 0.8 - 0.15 + broad.y * 0.9 + fine.y * 0.7));
    tomato *= 1.0 - baked * vec3(0.03, 0.0, 0.2);
    float herb = smoothstep(0.33, 0.38, fine.z * 0.75 + broad.w * 0.45);
    color = mix(color, vec3(0.93, 0.56, 0.28), 0.55 * smoothstep(0.05, 0.35, depth));
    color = mix(color, tomato, sauce);
    height += smoothstep(0.28, 0.7, depth) * (0.03 + fine.x * 0.016 + fine.y * 0.012);

    float pool = min(mask.g, (fromRim - 0.45) * 2.0) + broad.y * 0.2 + fine.x * 0.08;
    float cheese = smoothstep(0.3, 0.35, pool) * step(0.01, mask.g);
    float blister = smoothstep(0.0, 0.34, fine.x * 0.75 - broad.y * 0.5 + fine.z * 0.14) * baked;
    vec3 melted = mix(vec3(0.98, 0.74, 0.36), vec3(0.99, 0.91, 0.69), smoothstep(0.28, 0.75, pool));
    melted = mix(melted, vec3(0.96, 0.75, 0.36), Saturate(blister * 1.8));
    melted = mix(melted, vec3(0.76, 0.43, 0.16), blister * blister * blister);
    color = mix(color, melted, cheese);
    height = mix(height, 0.04 + 0.06 * smoothstep(0.28, 0.6, pool) + 0.012 * blister, cheese);

    s.color = mix(color, vec3(0.27, 0.35, 0.13), 0.85 * herb * sauce);
    s.roughness = mix(0.75, 0.38, max(sauce, cheese));
    s.emission = s.color * vec3(0.26, 0.2, 0.12);
    Bump(s, height);
}

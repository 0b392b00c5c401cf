// Brushed steel under a film of grease, with spatters and the brown rings that boiling pans leave.
// The mask (pulizia.glsl) says how clean each place is, and how wet from the sponge.
uniform sampler2D _Splatmap, _Sporco;  // The mask, and the grease that sporco.glsl has baked.
uniform vec2 _Dimensioni;
uniform vec4 _Seme;

void Shade(inout Surface s) {
    vec2 p = s.local.xz;
    // Brushed along x: fine lines of differing brightness.
    float lines =
        Noise(vec2(p.x * 0.05, p.y * 26.0)).x * 0.6 + Noise(vec2(p.x * 0.2, p.y * 61.0)).y * 0.4;
    vec3 steel = vec3(0.8, 0.81, 0.83) * (0.9 + 0.16 * lines);

    vec2 uv = p / _Dimensioni + 0.5;
    vec4 mask = texture(_Splatmap, uv);
    vec4 blot = Noise(p * 2.3 + _Seme.yx);
    // Clean only where the measure counts it so, and patchy where it needs another rub.
    float clean = smoothstep(0.35, 0.97, mask.r + 0.18 * (blot.x - 0.5));
    vec2 grease = texture(_Sporco, uv).rg * (1.0 - clean);

    vec3 film = vec3(0.74, 0.6, 0.34) * (0.92 + 0.16 * blot.z);
    vec3 crust = vec3(0.35, 0.21, 0.09) * (0.85 + 0.3 * blot.w);
    vec3 color = mix(steel, steel * film * 1.15, grease.x);
    color = mix(color, crust, grease.y * 0.9);
    float roughness = mix(0.24 + 0.1 * lines, 0.6, grease.x * 0.8 + grease.y * 0.2);
    float metal = mix(1.0, 0.15, max(grease.x * 0.7, grease.y));

    // A wet streak is darker and glossier, with a few suds that burst as it dries.
    float wet = mask.a * (1.0 - clean * 0.3);
    color *= 1.0 - 0.18 * wet;
    roughness = mix(roughness, 0.08, wet);
    float suds = smoothstep(0.62, 0.82, Noise(p * 7.0 + blot.xy).y) * smoothstep(0.35, 0.9, mask.a);
    color = mix(color, vec3(0.97), suds * 0.8);
    metal *= 1.0 - suds;

    s.color = color;
    s.roughness = roughness;
    s.metal = metal;
    Bump(s, 0.004 * lines * (1.0 - grease.x) + 0.01 * grease.y * blot.y);
}

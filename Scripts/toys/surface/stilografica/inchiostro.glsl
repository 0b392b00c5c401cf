// The ink that has soaked into the paper, over the guide letter. The mask's red is the ink's
// coverage, and its green over red when it was written, as a share of `_Foglio.y` seconds.
uniform sampler2D _Splatmap;
uniform vec4 _ColoreInchiostro;
uniform vec4 _Foglio;    // Seconds since the sheet was cleared, and the span of the green.
uniform vec4 _Dimensioni;

void Shade(inout Surface s) {
    vec2 p = (s.uv - 0.5) * _Dimensioni.xy;
    vec4 fibre = Noise(vec2(p.x * 11.0 + p.y * 4.0, p.y * 17.0 - p.x * 3.0));

    // It feathers a little along the fibres, out beyond the nib's line.
    vec4 mask = texture(_Splatmap, s.uv);
    vec2 texel = 2.6 / vec2(textureSize(_Splatmap, 0));
    vec2 along = (fibre.xy - 0.5) * texel * 3.0;
    float spread = 0.25 * (texture(_Splatmap, s.uv + texel * vec2(1, 0) + along).r +
                           texture(_Splatmap, s.uv - texel * vec2(1, 0) - along).r +
                           texture(_Splatmap, s.uv + texel * vec2(0, 1) + along.yx).r +
                           texture(_Splatmap, s.uv - texel * vec2(0, 1) - along.yx).r);
    float line = smoothstep(0.3, 0.62, mask.r);
    float feather = smoothstep(0.08, 0.6, spread * (0.4 + 1.2 * fibre.z)) * 0.55;

    // Fresh ink lies glossy and light on the paper, then soaks in and darkens, most at its rim.
    float written = mask.g / max(mask.r, 1e-3) * _Foglio.y;
    float wet = mask.r > 0.05 ? exp(-max(_Foglio.x - written, 0.0) / 1.8) : 0.0;
    float rim = smoothstep(0.3, 0.5, mask.r) * (1.0 - smoothstep(0.55, 0.95, mask.r));
    vec3 dry = _ColoreInchiostro.rgb * (0.72 - 0.25 * rim) * (0.92 + 0.16 * fibre.w);
    vec3 fresh = mix(_ColoreInchiostro.rgb * 1.4, vec3(1.0), 0.14);
    s.color = mix(dry, fresh, wet);
    s.alpha = max(line, feather) * mix(0.92, 1.0, line);
    s.roughness = mix(0.8, 0.06, wet * line);
}

// What lies under the sheet: the shadow of the paper that is left, and the ash of the rest.
uniform sampler2D _Diffuse, _Splatmap;
uniform vec4 _TilingOffset;

void Shade(inout Surface s) {
    float sheet = textureLod(_Diffuse, s.uv * _TilingOffset.xy + _TilingOffset.zw, 3.3).a;
    vec2 border = min(s.uv, 1.0 - s.uv);
    sheet *= smoothstep(0.0, 0.035, border.x) * smoothstep(0.0, 0.025, border.y);
    vec4 mask = texture(_Splatmap, s.uv);
    float gone = smoothstep(0.75, 1.1, mask.r);

    vec4 noise = Noise(s.local.xz * mat2(1.3, 0.7, -0.7, 1.3));
    float speck = dot(noise, vec4(0.12, 0.22, 0.4, 0.26));
    float ash = gone * smoothstep(0.635, 0.69, speck);
    float ember = smoothstep(0.03, 0.4, mask.a * noise.w * 1.6);
    vec3 flake = mix(vec3(0.2 + 0.42 * noise.w), vec3(1.0, mix(0.25, 0.65, smoothstep(0.66, 0.76, speck)), 0.1), ember);
    s.color = mix(vec3(0.05, 0.07, 0.1), flake, ash);
    s.alpha = sheet * mix(mix(0.42, 0.14 * noise.x, gone), 0.85, ash);
}

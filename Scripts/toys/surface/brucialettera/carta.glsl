// Paper that browns, chars and opens behind a glowing edge; see combustione.glsl for the mask.
uniform sampler2D _Diffuse, _Splatmap;
uniform vec4 _TilingOffset;
uniform vec4 _Fiamma;  // The flame's x and z, its brightness, and a clock.

void Shade(inout Surface s) {
    vec4 print = texture(_Diffuse, s.uv * _TilingOffset.xy + _TilingOffset.zw, -0.6);
    vec2 p = s.local.xz;
    vec4 fibre = Noise(vec2(p.x * 2.6 + p.y, p.y * 4.2 - p.x * 1.4));
    vec4 mask = texture(_Splatmap, s.uv);
    float burnt = mask.r * (1.0 + 0.13 * (fibre.y - 0.5) + 0.1 * (fibre.z - 0.5));

    vec3 color = print.rgb * vec3(1.02, 1.005, 0.98) * (0.96 + 0.055 * fibre.w + 0.02 * fibre.z);
    float pastFold = (fract(s.uv.y * 3.0 + 0.5) - 0.5) * step(abs(s.uv.y - 0.5), 0.33);
    color *= 1.0 - 0.07 * step(pastFold, -1e-5) * exp(pastFold * 14.0);
    color *= mix(vec3(1.0), vec3(0.93, 0.74, 0.45), smoothstep(0.02, 0.42, burnt));
    color = mix(color, vec3(0.42, 0.22, 0.1), smoothstep(0.3, 0.68, burnt));
    color = mix(color, vec3(0.08, 0.06, 0.06) + 0.08 * fibre.w, smoothstep(0.55, 0.8, burnt));
    float rim = smoothstep(0.9, 0.99, burnt);
    s.color = mix(color, vec3(0.52, 0.5, 0.48), rim * rim * fibre.z);
    s.alpha = print.a * Edge(1.0 - burnt);

    // Embers crawl along the rim, and go out one by one as it cools.
    float crawl = 0.5 + 0.5 * sin(fibre.x * 17.0 + _Fiamma.w * 5.0);
    float ember = smoothstep(0.003, 0.08, mask.a * (0.25 + crawl * fibre.y * 1.5));
    float glow = ember * smoothstep(0.8, 0.97, burnt);
    vec2 toFlame = s.position.xz - _Fiamma.xy;
    float firelight = _Fiamma.z / (1.0 + 0.5 * dot(toFlame, toFlame));
    s.color *= mix(vec3(1.0), vec3(1.0, 0.8, 0.55), firelight) * (1.0 - glow);
    s.emission = vec3(1.3 * glow, 0.78 * glow * glow * glow, 0.25 * pow(glow, 8.0)) +
                 color * vec3(0.42, 0.22, 0.04) * firelight;
}

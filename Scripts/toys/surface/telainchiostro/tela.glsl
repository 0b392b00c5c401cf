// Primed canvas with its weave, on which the mask's inks lie: thinner over the threads, grainy
// with pigment, and darker at the rim where each pool dried.
uniform sampler2D _Splatmap;
uniform vec4 _Dimensioni;

void Shade(inout Surface s) {
    vec2 p = (s.uv - 0.5) * _Dimensioni.xy;
    vec2 weave = abs(fract(p * 26.0) - 0.5);
    float threads = smoothstep(0.1, 0.45, max(weave.x, weave.y));
    vec4 noise = Noise(p * 7.0);
    vec3 canvas = vec3(0.96, 0.94, 0.9) * (0.955 + 0.02 * noise.x - 0.04 * threads);

    vec4 ink = texture(_Splatmap, s.uv);
    vec3 colour = ink.rgb / max(ink.a, 1e-4);
    vec2 texel = 3.0 / vec2(textureSize(_Splatmap, 0));
    float around = min(min(texture(_Splatmap, s.uv + vec2(texel.x, 0)).a,
                           texture(_Splatmap, s.uv - vec2(texel.x, 0)).a),
                       min(texture(_Splatmap, s.uv + vec2(0, texel.y)).a,
                           texture(_Splatmap, s.uv - vec2(0, texel.y)).a));
    float rim = Saturate(ink.a - around);
    vec4 grain = Noise(p * 19.0);
    float pigment = 0.86 + 0.16 * grain.x + 0.08 * noise.w - 0.1 * threads;
    colour *= pigment * (1.0 - 0.38 * rim);
    float cover = Saturate(ink.a * (0.95 - 0.1 * threads) + 0.3 * rim);
    s.color = mix(canvas, colour, cover);
    s.roughness = mix(0.95, 0.4, ink.a);
}

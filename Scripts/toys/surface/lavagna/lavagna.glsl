// Slate, clouded by chalk wiped off long ago, with the mask's chalk lying on its high points.
uniform sampler2D _Input;
uniform vec2 _Dimensioni;

void Shade(inout Surface s) {
    vec2 p = s.local.xy;
    vec4 chalk = texture(_Input, p / _Dimensioni + 0.5);

    vec4 cloud = Noise(p * 0.9 + vec2(2.3, 5.1));
    vec4 tooth = Noise(p * 31.0);
    float wiped = smoothstep(0.42, 0.85, cloud.x * 0.7 + cloud.z * 0.3);
    s.color *= 0.93 + 0.1 * cloud.y + 0.06 * tooth.w;
    s.color = mix(s.color, vec3(0.55, 0.58, 0.56), 0.07 * wiped);

    // Chalk catches on the slate's high points: a light stroke is broken, a firm one nearly fills.
    vec4 grit = Noise(mat2(71.0, 43.0, -43.0, 71.0) * p + 1.7);
    float grain = smoothstep(0.3, 0.7, tooth.x * 0.45 + grit.y * 0.55);
    float cover = Saturate((chalk.a * 0.9 - (1.0 - grain) * 0.9 + 0.05) / 0.2);
    cover *= smoothstep(0.0, 0.1, chalk.a);
    vec3 dust = mix(chalk.rgb, vec3(1.0), 0.45) * (0.8 + 0.2 * grit.z);
    // Where chalk has been wiped, its colour stays in the mask: a faint ghost of the writing.
    float ghost = max(max(chalk.r, chalk.g), chalk.b) * (1.0 - chalk.a);
    ghost *= 0.03 + 0.09 * smoothstep(0.3, 0.7, tooth.w * 0.5 + cloud.w * 0.5);
    s.color = mix(s.color, dust, max(cover * 0.94, ghost));
    s.roughness = mix(s.roughness, 1.0, cover);
    Bump(s, cover * 0.002);
}

// Still water at dusk: the sky and the far hills mirrored in it, softened by a faint swell, and
// the lake's own deep colour where one looks down into it. With `_SoloCielo` it draws the sky
// itself, so that the two always agree.
uniform float _ZRiva;
uniform float _SoloCielo;

vec3 Cielo(vec3 d) {
    float e = max(d.y, 0.0);
    vec3 c = mix(vec3(0.97, 0.79, 0.62), vec3(0.88, 0.64, 0.68), smoothstep(0.0, 0.12, e));
    c = mix(c, vec3(0.45, 0.52, 0.74), smoothstep(0.1, 0.55, e));
    float sole = max(dot(d, normalize(vec3(-0.2, 0.075, 1.0))), 0.0);
    return c + vec3(1.0, 0.78, 0.5) * (pow(sole, 3000.0) * 1.4 + pow(sole, 60.0) * 0.3);
}

float Riva(float x) {
    return 2.3 + 1.1 * sin(x * 0.045 + 1.0) + 0.6 * sin(x * 0.12 + 2.2) +
           0.25 * sin(x * 0.37 + 0.4);
}

void Shade(inout Surface s) {
    if (_SoloCielo > 0.5) {
        s.color = Cielo(-s.toEye);
        s.alpha = 1.0;
        return;
    }
    vec2 p = s.position.xz;
    // A swell of long, low waves, stretched across the view, and finer ones over it.
    vec4 lungo = Noise(p * vec2(0.18, 0.5));
    vec4 fine = Noise(p * vec2(1.3, 2.6) + 3.1);
    // Far off, the fine waves are smaller than a pixel and only glitter: let them fade.
    float lontano = 1.0 / (1.0 + 0.12 * length(uEye.xyz - s.position));
    vec3 n = normalize(vec3((lungo.x - 0.5) * 0.05 + (fine.y - 0.5) * 0.03 * lontano, 1.0,
                            (lungo.z - 0.5) * 0.07 + (fine.w - 0.5) * 0.05 * lontano));
    vec3 r = reflect(-s.toEye, n);
    r.y = abs(r.y);

    vec3 riflesso = Cielo(r);
    // The hills, where the mirrored ray meets them.
    float t = (_ZRiva - s.position.z) / max(r.z, 1e-3);
    float y = r.y * t;
    float x = s.position.x + r.x * t;
    float colle = 1.0 - smoothstep(-0.25, 0.25, y - Riva(x));
    vec3 scuro = mix(vec3(0.33, 0.36, 0.5), vec3(0.42, 0.43, 0.58), Saturate(y / 3.0));
    riflesso = mix(riflesso, scuro, colle * step(0.0, r.z));

    float fresnel = 0.04 + 0.96 * pow(1.0 - Saturate(s.toEye.y), 5.0);
    vec3 fondo = vec3(0.2, 0.3, 0.4);
    s.color = mix(fondo, riflesso, Saturate(0.35 + fresnel));
    s.alpha = mix(0.62, 0.96, fresnel);
}

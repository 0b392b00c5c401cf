// A carrot: fine rings round the skin, and on a cut face a pale core inside a bright ring. Each
// piece gives its radius in `custom.x`, where its middle lies along the carrot in `custom.y`, and 1
// in `custom.w` if its far end is a cut face too.
void Shade(inout Surface s) {
    float lungo = s.custom.y + s.local.z;
    float giro = atan(s.local.y, s.local.x);
    vec4 rumore = Noise(vec2(lungo * 2.3, giro * 1.6));

    // The skin: shallow grooves across it, broken, and the odd darker pore.
    float solco = smoothstep(0.72, 0.95, sin(lungo * 21.0 + rumore.x * 6.0)) *
                  smoothstep(0.35, 0.6, rumore.y);
    vec3 buccia = s.color * (1.0 - 0.2 * solco - 0.06 * rumore.z);

    float r = length(s.local.xy) / s.custom.x;
    float davanti = step(s.localNormal.z, -0.8);
    float dietro = step(0.8, s.localNormal.z) * step(0.5, s.custom.w);
    float faccia = max(davanti, dietro);
    float fibre = 0.035 * sin(giro * 34.0 + rumore.w * 5.0);
    vec3 cuore = vec3(1.0, 0.62, 0.16) * (1.0 + fibre);
    vec3 polpa = vec3(1.0, 0.36, 0.02) * (1.0 + fibre * 0.5);
    vec3 taglio = mix(cuore, polpa, smoothstep(0.5, 0.56, r));
    taglio = mix(taglio, vec3(1.0, 0.72, 0.3), 0.6 * (1.0 - smoothstep(0.0, 0.05, abs(r - 0.52))));
    taglio = mix(taglio, buccia * 0.9, smoothstep(0.9, 0.97, r));

    s.color = mix(buccia, taglio, faccia);
    // A fresh cut is wet.
    s.roughness = mix(s.roughness, 0.22, faccia);
    // The flesh glows a little, as it lets the light in.
    s.emission = s.color * mix(vec3(0.12, 0.05, 0.0), vec3(0.35, 0.2, 0.05), faccia);
}

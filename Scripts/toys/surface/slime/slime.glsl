// Wet, glossy slime. Jelly glows a little from within where it is thick and lightens at its thin
// rim; pearl shifts its hue as the surface turns from the eye; glitter holds tiny flat flakes,
// each tilted its own way, that flash when they mirror the light. The flakes ride on the uv, which
// is where the surface rests seen from above, so they stay in the slime while it is dented.
uniform float _Gelatina;
uniform float _Perla;
uniform float _Brillantini;

void Shade(inout Surface s) {
    float facing = Saturate(dot(s.normal, s.toEye));
    float rim = 1.0 - facing;

    // Light scattered inside: deeper colour in the middle, paler and clearer towards the edge, a
    // glow on the far side where the light comes out again, and a broad wet sheen.
    vec3 profondo = s.color * mix(vec3(1.0), s.color, 0.6);
    vec3 chiaro = mix(s.color, vec3(1.0), 0.5);
    s.color = mix(s.color, mix(profondo, chiaro, rim * rim), _Gelatina);
    vec3 luce = normalize(vec3(uToLight.x, 0.0, uToLight.z) + 1e-4);
    float uscita = Saturate(dot(s.normal, -luce)) * smoothstep(0.15, 0.7, rim);
    float lucido = pow(Saturate(dot(reflect(-s.toEye, s.normal), uToLight.xyz)), 6.0);
    s.emission += _Gelatina * (s.color * (0.15 * facing + 0.55 * uscita * uscita) +
                               vec3(0.22 * lucido + 0.2 * pow(rim, 5.0)));

    // Mother of pearl.
    vec3 iride = 0.5 + 0.5 * cos(6.2832 * (rim * 1.3 + s.localNormal.x * 0.25 + vec3(0.0, 0.33, 0.67)));
    s.color = mix(s.color, s.color * (0.75 + 0.5 * iride), _Perla * (0.35 + 0.5 * rim));
    s.emission += (iride * 0.12 + 0.05) * _Perla * rim;

    // Flakes, one or none in each cell, somewhere in it.
    vec2 cella = s.uv * 95.0;
    vec2 dove = floor(cella);
    float quale = Hash(dove);
    vec2 posto = vec2(Hash(dove + 5.0), Hash(dove + 11.0)) * 0.5 + 0.25;
    vec3 storto = vec3(Hash(dove + 17.0), Hash(dove + 41.0), Hash(dove + 73.0)) - 0.5;
    vec3 faccia = normalize(s.normal + storto * 1.8);
    float specchio = Saturate(dot(reflect(-s.toEye, faccia), uToLight.xyz));
    float macchia = (1.0 - smoothstep(0.1, 0.22, length(fract(cella) - posto))) * step(0.45, quale);
    float lampo = pow(specchio, 16.0) * macchia;
    vec3 tinta = mix(vec3(1.0), vec3(1.0, 0.86, 0.6), step(0.8, quale));
    s.color = mix(s.color, mix(s.color, tinta, 0.35), _Brillantini * macchia);
    s.emission += tinta * (lampo * 2.5 * _Brillantini);
}

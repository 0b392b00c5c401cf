// Metal foil pressed into a shallow cup, with a hole in the middle for its thread. The back may
// be another colour, for sequins that show a second face when they are brushed over.
uniform float _Raggio;
uniform vec4 _Rovescio;
uniform vec3 _Asse;  // The cup's axis in the mesh.

void Shade(inout Surface s) {
    float r = length(s.local - dot(s.local, _Asse) * _Asse) / _Raggio;
    if (dot(s.localNormal, _Asse) < 0.0 && _Rovescio.a > 0.0) s.color = _Rovescio.rgb;
    // Fine rings from the press, and a bright lip at the rim.
    float anelli = Noise(vec2(r * 9.0, 0.5)).x;
    s.roughness = mix(s.roughness, s.roughness * 0.6, anelli);
    s.color *= 0.94 + 0.1 * anelli;
    s.color = mix(s.color, s.color * 1.25 + 0.06, smoothstep(0.82, 0.97, r));
    // Foil throws the light back in a broad lobe: a sequin turned a little brightens or dims whole.
    float lobo = Saturate(dot(reflect(-s.toEye, s.normal), uToLight.xyz));
    s.emission += s.color * (0.7 * pow(lobo, 5.0));
    // The hole.
    float foro = 1.0 - smoothstep(0.08, 0.11, r);
    s.color = mix(s.color, s.color * 0.35, foro);
    s.metal *= 1.0 - foro;
    s.roughness = mix(s.roughness, 0.9, foro);
}

// Short plush fur: fine tufts that break the light, a soft sheen where the surface turns away, and
// no shine at all.
void Shade(inout Surface s) {
    vec3 p = s.local * 11.0;
    vec4 ciocche = Noise(p.xy * 1.2 + p.z * 0.8);
    vec4 fili = Noise(p.zy * 7.0 + p.x * 3.1);
    float pelo = ciocche.x * 0.35 + ciocche.y * 0.15 + fili.z * 0.5;
    Bump(s, 0.005 * (pelo - 0.5));
    s.color *= 0.88 + 0.22 * pelo;
    float bordo = 1.0 - Saturate(dot(s.normal, s.toEye));
    s.color = mix(s.color, s.color * 1.4 + 0.1, 0.6 * bordo * bordo);
    s.roughness = 1.0;
    s.occlusion *= 0.9 + 0.1 * fili.z;
}

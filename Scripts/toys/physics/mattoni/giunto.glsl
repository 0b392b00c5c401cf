// Mortar: sand bound in lime, grainy and flecked, and shaded at the top of a bed, under the arris
// of the brick that it carries. `_Letto` is the height of the bed's top in the brick's space.
uniform float _Letto;

void Shade(inout Surface s) {
    vec2 p = Planar(s);
    vec4 grani = Noise(p * 7.0);
    vec4 nuvola = Noise(p * 1.7 + 2.3);
    vec3 color = s.color * (1.0 + 0.16 * (grani.x - 0.5) + 0.1 * (nuvola.y - 0.5));
    color *= 1.0 - 0.22 * smoothstep(0.76, 0.86, grani.w);
    color = mix(color, vec3(0.96, 0.93, 0.86), 0.3 * smoothstep(0.78, 0.9, grani.z));
    s.color = color;
    s.occlusion *= 1.0 - 0.45 * smoothstep(_Letto - 0.14, _Letto, s.local.y);
    Bump(s, (grani.y + 0.5 * grani.w) * 0.01);
}

// Polished resin. Balls above eight wear their colour as a band between white caps; every ball has
// a white disc round each of its numbers, which the mesh paints black.
void Shade(inout Surface s) {
    vec3 d = normalize(s.local);
    float inchiostro = 1.0 - step(0.004, s.color.r + s.color.g + s.color.b);
    float disco = Edge(abs(d.z) - 0.86);
    float calotta = s.custom.x * Edge(abs(d.y) - 0.62);
    vec3 avorio = vec3(0.97, 0.95, 0.9);
    s.color = mix(s.color, avorio, max(disco, calotta));
    s.color = mix(s.color, vec3(0.06), inchiostro);
    s.roughness = 0.14;
}

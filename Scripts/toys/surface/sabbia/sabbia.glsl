// Kinetic sand: fine grains that catch the light on its moulded faces, and a smooth, slightly
// darker face where the knife has cut, which faces along the slice's z.
void Shade(inout Surface s) {
    float taglio = step(0.9, abs(s.localNormal.z)) * (1.0 - s.custom.x);
    vec2 p = s.position.xy * 9.0 + s.position.zz * vec2(7.0, -5.0);
    float grana = Hash(floor(p * 3.0)) * 0.6 + Noise(p * 0.5).x * 0.4;
    float grani = mix(0.86 + 0.22 * grana, 0.97 + 0.03 * grana, taglio);
    s.color *= grani * mix(1.0, 0.88, taglio);
    s.roughness = mix(0.95, 0.7, taglio);
    // Lit from within a little, as fine powder is.
    s.emission = s.color * 0.12;
}

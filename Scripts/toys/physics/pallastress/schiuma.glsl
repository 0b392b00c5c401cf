// Soft foam: matte, with a fine grain of pores that catch a little shadow, and the shallow groove
// where the two halves of the mould met, winding round the ball, up and down twice.
void Shade(inout Surface s) {
    vec3 d = normalize(s.local);
    vec4 grana = Noise(d.xy * 22.0 + d.z * 13.0) + Noise(d.zx * 17.0 - d.y * 9.0);
    Bump(s, 0.0025 * (grana.x - 1.0));
    s.color *= 0.94 + 0.06 * grana.y;

    float salita = asin(clamp(d.y, -1.0, 1.0)) - 0.55 * cos(2.0 * atan(d.z, d.x));
    float solco = 1.0 - smoothstep(0.0, 0.07, abs(salita));
    solco *= solco;
    Bump(s, -0.012 * solco);
    s.color *= 1.0 - 0.1 * solco;
    s.occlusion *= 1.0 - 0.3 * solco;
    s.roughness = mix(s.roughness, 0.6, solco);
}

// Soft foam: matte, with a fine grain of pores that catch a little shadow, and a seam that winds
// round the ball, up and down twice, where the two halves of the mould met.
uniform vec4 _Cucitura;

void Shade(inout Surface s) {
    vec3 d = normalize(s.local);
    vec4 grana = Noise(d.xy * 22.0 + d.z * 13.0) + Noise(d.zx * 17.0 - d.y * 9.0);
    Bump(s, 0.0025 * (grana.x - 1.0));
    s.color *= 0.94 + 0.06 * grana.y;

    float salita = asin(clamp(d.y, -1.0, 1.0)) - 0.55 * cos(2.0 * atan(d.z, d.x));
    float cucitura = 1.0 - smoothstep(0.03, 0.075, abs(salita));
    Bump(s, -0.008 * cucitura);
    s.color = mix(s.color, ToLinear(_Cucitura.rgb), 0.9 * (1.0 - smoothstep(0.03, 0.045, abs(salita))));
    s.roughness = mix(s.roughness, 0.5, cucitura);
}

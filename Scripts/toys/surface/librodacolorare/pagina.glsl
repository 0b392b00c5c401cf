// Poster paint on toothed paper, under the printed lines.
uniform sampler2D _Disegni, _Splatmap;
uniform vec2 _Dimensioni;

void Shade(inout Surface s) {
    vec4 tooth = Noise(s.local.xz * mat2(2.4, 1.0, -1.0, 2.4));
    // The edge of a stroke wanders with the grain, and pigment gathers along it as it dries.
    vec4 paint = texture(_Splatmap, (s.local.xz + 0.05 * (tooth.zy - 0.5)) / _Dimensioni + 0.5);
    vec3 pigment = paint.rgb / max(paint.a, 0.004);
    float thickness = 0.8 + 0.2 * tooth.x + 0.2 * tooth.w + 0.8 * (1.0 - paint.a);
    pigment = 1.0 - (1.0 - pigment) * thickness;

    s.color *= 0.98 + 0.035 * tooth.w;
    s.color = mix(s.color, pigment, smoothstep(0.05, 0.5, paint.a));
    s.color = mix(vec3(0.15, 0.21, 0.26), s.color, texture(_Disegni, s.uv).r);
}

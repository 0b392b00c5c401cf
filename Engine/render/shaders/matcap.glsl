// Colours each pixel like the point of a pictured sphere that faces the same way.
uniform sampler2D _Matcap;

void Shade(inout Surface s) {
    s.color *= texture(_Matcap, (mat3(uView) * s.normal).xy * 0.49 + 0.5).rgb;
}

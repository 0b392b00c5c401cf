// The block's shadow on the tray: the picture of it from above, in `_ShadowMap`, softened.
// `_Ombra` gives the middle of that view in x and z, and half its width.
uniform sampler2D _ShadowMap;
uniform vec4 _Ombra;

void Shade(inout Surface s) {
    vec2 uv = (s.position.xz - _Ombra.xy) / (2.0 * _Ombra.z) + 0.5;
    float passo = 1.0 / 32.0;
    float ombra = 0.0;
    for (int i = -1; i <= 1; ++i) {
        for (int j = -1; j <= 1; ++j) ombra += texture(_ShadowMap, uv + vec2(i, j) * passo).a;
    }
    s.color = vec3(0.25, 0.18, 0.12);
    s.alpha = 0.3 * ombra / 9.0;
}

// Striped wallpaper: in each repeat a broad pale stripe and a fine one beside it, printed over the
// wall's own colour, their edges as crisp as the pixels allow.
uniform float _Passo;
uniform vec4 _Larga;
uniform vec4 _Sottile;

// 1 inside the stripe of `larghezza` about `da`, in repeats; `x` counts repeats.
float Riga(float x, float da, float larghezza) {
    float d = abs(fract(x) - da) - larghezza / 2.0;
    float bordo = 0.7 * fwidth(x);
    return 1.0 - smoothstep(-bordo, bordo, d);
}

void Shade(inout Surface s) {
    float x = s.local.x / _Passo;
    s.color = mix(s.color, _Larga.rgb, Riga(x, 0.25, 0.3));
    s.color = mix(s.color, _Sottile.rgb, Riga(x, 0.6, 0.13));
}

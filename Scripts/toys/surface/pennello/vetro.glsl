// A pane of glass carrying the canvas: fog where it is opaque, the view behind where it is wiped,
// and a faint sheen that runs across the glass either way.

void Shade(inout Surface s) {
    vec4 appanno = texture(_Texture, s.uv);
    float riflesso = 0.06 * smoothstep(0.35, 0.0, abs(s.uv.x - s.uv.y * 0.6 - 0.1));
    s.color = appanno.rgb + vec3(riflesso);
    s.alpha = clamp(appanno.a + riflesso, 0.0, 1.0);
}

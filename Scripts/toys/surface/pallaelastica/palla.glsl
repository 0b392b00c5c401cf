// Soft rubber with a glossy skin, and a face painted on the side that looks at the viewer: the
// face is read from a picture of a sphere by the way each point faces the eye, so it stays in
// view whichever way the ball is turned, and a stretch pulls it out of shape.
uniform sampler2D _Matcap;

void Shade(inout Surface s) {
    vec2 uv = (mat3(uView) * s.normal).xy * 0.49 + 0.5;
    vec4 viso = texture(_Matcap, uv);
    float bordo = 1.0 - Saturate(dot(s.normal, s.toEye));
    s.color = mix(s.color, s.color * 1.25 + 0.04, 0.5 * bordo * bordo);
    s.color = mix(s.color, viso.rgb, viso.a);
    s.roughness = mix(s.roughness, 0.18, viso.a);
}

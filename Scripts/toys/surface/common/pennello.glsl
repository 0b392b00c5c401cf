// A mark that fades towards its rim: all round for a dot, and across for a stroke.
uniform float _Morbidezza;
uniform vec2 _Assi;

void Shade(inout Surface s) {
    float fromMiddle = length((s.uv * 2.0 - 1.0) * _Assi);
    float fade = max(_Morbidezza, max(1.5 * fwidth(fromMiddle), 1e-4));
    s.alpha *= smoothstep(0.0, fade, 1.0 - fromMiddle);
}

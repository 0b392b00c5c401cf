// Glazed tiles or bricks, one to each unit of uv. Every other row is shifted by `_Sfalso`.
uniform float _Sfalso, _Variazione;
uniform vec4 _Fuga;

void Shade(inout Surface s) {
    vec2 p = s.uv;
    p.x += _Sfalso * floor(p.y);
    vec2 toJoint = 0.5 - abs(fract(p) - 0.5);
    vec2 joint = clamp((_Fuga.a * vec2(1.0 - _Sfalso, 1.0) - toJoint) / fwidth(s.uv) + 0.5, 0.0, 1.0);
    vec3 tile = s.color * (1.0 + _Variazione * (Hash(floor(p)) - 0.5));
    s.color = mix(tile, s.color * _Fuga.rgb, max(joint.x, joint.y));
}

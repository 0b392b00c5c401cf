// Paper that winds under the roller: whatever is below the typing line follows the roller's curve.
uniform vec3 _Battuta;  // A point of the typing line, in the world.
uniform vec3 _Su;       // Up the sheet.
uniform vec3 _AlRullo;  // From the sheet to the roller's axis.

void Displace(inout Point p) {
    float sotto = max(-p.position.y - dot(p.origin - _Battuta, _Su), 0.0);
    float raggio = length(_AlRullo);
    float angolo = min(sotto / raggio, 1.57);
    p.offset = _Su * (sotto - raggio * sin(angolo)) + _AlRullo * (1.0 - cos(angolo));
    p.normal.y -= tan(0.8 * angolo);
}

// fragment
void Shade(inout Surface s) {
    vec2 p = s.local.xy;
    s.color *= 0.975 + 0.05 * Noise(vec2(p.x * 1.6 + p.y, p.y * 4.5 - p.x * 2.0)).w;
}

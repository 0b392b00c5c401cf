// Grass that sways while the mower's wash stirs it, and stands still when it has passed. Each tuft
// turns, grows and takes its shade by where it stands, so that one mesh makes a lawn with no two
// tufts alike. The renderer's custom x is how hard the tuft stirs, 0..1, and y the seconds that
// the grass has stirred.

void Displace(inout Point p) {
    float own = Hash(floor(p.origin.xz * 13.0) + 40.0);
    float turn = own * 6.2832;
    mat2 r = mat2(cos(turn), sin(turn), -sin(turn), cos(turn));
    p.position.xz = r * p.position.xz;
    p.normal.xz = r * p.normal.xz;
    p.position.y *= 0.8 + 0.4 * fract(own * 7.3);

    float h = p.position.y / 0.5;
    vec2 gust = vec2(sin(p.custom.y * 1.1 + p.origin.x * 0.6 + p.origin.z * 0.35),
                     0.5 * sin(p.custom.y * 1.7 + p.origin.z * 0.9 + own * 3.0));
    float flutter = 0.3 * sin(p.custom.y * 4.0 + own * 40.0);
    p.offset.xz += (vec2(0.03, 0.0) + p.custom.x * (0.06 * gust + vec2(0.025 * flutter, 0.0))) * h * h;
    p.color.rgb *= 0.86 + 0.24 * fract(own * 3.7);
}

// fragment
void Shade(inout Surface s) {
    // Lit as the lawn is, whichever side of a blade faces the sun.
    s.normal = normalize(mix(s.normal * sign(dot(s.normal, s.toEye) + 1e-4), vec3(0.0, 1.0, 0.0), 0.55));
    s.roughness = 0.7;
}

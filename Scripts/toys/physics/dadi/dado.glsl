// Pips sunk into each face of a die, in the pattern of the face's number: 1 on +y, 6 on -y, 2 on +z,
// 5 on -z, 3 on +x and 4 on -x, so that opposite faces add up to seven. `custom.rgb` is the pips'
// colour, in sRGB, and `custom.w` the die's half side.

// From a point on the face, in halves of the face, to the edge of the nearest pip.
float Occhio(vec2 p, int n) {
    float d = 10.0;
    if (n == 1 || n == 3 || n == 5) d = min(d, length(p));
    if (n >= 2) d = min(d, min(length(p - vec2(-0.52, -0.52)), length(p - vec2(0.52, 0.52))));
    if (n >= 4) d = min(d, min(length(p - vec2(-0.52, 0.52)), length(p - vec2(0.52, -0.52))));
    if (n == 6) d = min(d, min(length(p - vec2(-0.52, 0.0)), length(p - vec2(0.52, 0.0))));
    return d - (n == 1 ? 0.26 : 0.17);
}

void Shade(inout Surface s) {
    vec3 a = abs(s.local);
    int n;
    vec2 p;
    if (a.y >= max(a.x, a.z)) {
        n = s.local.y > 0.0 ? 1 : 6;
        p = s.local.xz;
    } else if (a.z >= a.x) {
        n = s.local.z > 0.0 ? 2 : 5;
        p = s.local.xy;
    } else {
        n = s.local.x > 0.0 ? 3 : 4;
        p = s.local.zy;
    }
    float occhio = Occhio(p / s.custom.w, n);
    // A rounded hollow: the wall of the pip in shade, its floor dull.
    Bump(s, -0.03 * smoothstep(0.05, -0.06, occhio));
    float dentro = Edge(-occhio);
    s.color = mix(s.color, ToLinear(s.custom.rgb), dentro);
    s.roughness = mix(s.roughness, 0.7, dentro);
    s.occlusion *= 1.0 - 0.35 * smoothstep(0.0, -0.1, occhio);
}

// The ghost of a brick: a pale veil, clearer in the middle and brighter towards its rounded
// edges, as a soap film is. `_Half` is half the size of the box.
uniform vec3 _Half;

void Shade(inout Surface s) {
    vec3 inset = _Half - abs(s.local);
    // The least of the three is the face itself, so the middle one is the way to its nearest edge.
    float farthest = max(inset.x, max(inset.y, inset.z));
    float edge = inset.x + inset.y + inset.z - farthest - min(inset.x, min(inset.y, inset.z));
    float rim = 1.0 - smoothstep(0.0, 0.55, edge);
    float facing = Saturate(dot(s.normal, s.toEye));
    s.alpha *= mix(0.16, 0.62, rim * rim) + 0.2 * (1.0 - facing);
    s.color = mix(s.color, vec3(1.0, 0.97, 0.9), 0.5 + 0.5 * rim);
}

// The ghost of a brick: a veil with dashed edges. `_Half` is half the size of the box.
uniform vec3 _Half;

void Shade(inout Surface s) {
    vec3 inset = _Half - abs(s.local);
    // The least of the three is the face itself, so the middle one is the way to its nearest edge.
    float farthest = max(inset.x, max(inset.y, inset.z));
    float edge = inset.x + inset.y + inset.z - farthest - min(inset.x, min(inset.y, inset.z));
    float dash = Edge(0.12 - edge) * Edge(abs(fract(farthest / 0.62) - 0.5) - 0.17);
    s.alpha *= mix(0.26, 1.0, dash);
    s.color = mix(s.color, vec3(0.86, 0.42, 0.34), dash);
}

// A rounded rectangle, its outline or its shadow. `custom` holds half the size, the corner radius,
// and the blur or, negated, the outline's width. The quad is larger by the blur and one unit.
void Shade(inout Surface s) {
    vec2 halfSize = s.custom.xy;
    float radius = s.custom.z, blur = max(s.custom.w, 0.0), line = -s.custom.w;
    vec2 point = s.local.xy * 2.0 * (halfSize + blur + 1.0);

    vec2 corner = abs(point) - halfSize + radius;
    float outside = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - radius;
    if (line > 0.0) outside = max(outside, -outside - line);

    float pixel = length(vec2(dFdx(point.x), dFdy(point.x)));
    float edge = max(blur, 0.75 * pixel);
    s.alpha *= smoothstep(-edge, edge, -outside);
}

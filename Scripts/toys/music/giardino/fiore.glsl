// Each flower has its own kind, size and shade, from the four random numbers in `custom`.
void Displace(inout Point p) {
    p.position.xy *= 0.36 + 0.8 * p.custom.y * p.custom.y * p.custom.y;
    p.uv.x = (p.uv.x + floor(p.custom.x * 2.999)) / 3.0;
    p.offset.xz = (p.custom.zw - 0.5) * 0.14;
    p.offset.y = (p.custom.y - 1.0) * 0.1;
    p.color.rgb = mix(p.color.rgb, vec3(1.0), 0.35 * p.custom.w * p.custom.w);
}

// fragment
// The grey petals take the flower's colour, and the yellow heart keeps its own.
void Shade(inout Surface s) {
    vec3 drawn = s.color / max(s.tint.rgb, 0.01);
    vec3 petal = mix(s.tint.rgb * s.tint.rgb * 0.8, min(s.tint.rgb * 1.08, 1.0), Saturate(drawn.r * 2.0 - 1.0));
    s.color = mix(petal, drawn, Saturate((drawn.r - drawn.b) * 3.0));
}

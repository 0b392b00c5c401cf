// Each tuft has its own spread, height and green, from the four random numbers in `custom`. The
// top of the upright blade moves just as its flower does (fiore.glsl).
void Displace(inout Point p) {
    p.position.x *= (p.custom.x < 0.5 ? -1.0 : 1.0) * (0.8 + 0.45 * p.custom.w);
    p.position.y *= 0.8 + 0.2 * p.custom.y;
    p.offset.xz = (p.custom.zw - 0.5) * 0.14;
    float sun = sin(p.origin.x * 1.3 + p.origin.z * 0.7) * sin(p.origin.z * 1.1 - p.origin.x * 0.4);
    p.color.rgb *= vec3(0.84, 0.93, 1.0) + vec3(0.2, 0.1, -0.06) * (p.custom.z + 0.4 * sun);
}

// fragment
void Shade(inout Surface s) {}

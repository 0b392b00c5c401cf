// A blade, turned by the wind about its root. `custom` holds the blade's width over its height as
// it is scaled (x), the finger's lean in radians (y) and its phase across the lawn (z).
void Displace(inout Point p) {
    float piega = Piega(p.custom.z, p.custom.y);
    float c = cos(piega), s = sin(piega);
    // The turn is about the world's z, after the blade's scale: in its own space it is sheared.
    p.position.xy = vec2(c * p.position.x - s * p.position.y / p.custom.x,
                         s * p.custom.x * p.position.x + c * p.position.y);
}

// fragment
void Shade(inout Surface s) {}

// One flat colour, the material's, whatever colours the mesh was painted in: a print of a shape.
void Displace(inout Point p) {
    p.color = vec4(1.0);
}

// fragment

void Shade(inout Surface s) {}

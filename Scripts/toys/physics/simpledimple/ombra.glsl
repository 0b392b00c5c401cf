// A board's soft shadow on the table, as dark as "_Alfa" says.
uniform float _Alfa;

void Shade(inout Surface s) {
    s.alpha *= _Alfa;
}

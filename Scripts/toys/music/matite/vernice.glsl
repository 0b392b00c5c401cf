// Lacquer in the colour of the box's scheme.
uniform vec4 _Colore;

void Shade(inout Surface s) {
    s.color *= _Colore.rgb;
}

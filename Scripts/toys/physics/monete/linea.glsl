// A chalk goal line: dashes along it, twice a unit, with rough edges and a dusty face.
uniform vec4 _TilingOffset;  // Dashes along the line, across it, and their offset.
void Shade(inout Surface s) {
    float lungo = s.uv.x * _TilingOffset.x + _TilingOffset.z;
    float tratto = abs(fract(lungo) - 0.5);
    float polvere = fract(sin(dot(floor(s.position.xy * 60.0), vec2(12.9898, 78.233))) * 43758.5);
    s.alpha = Saturate((0.32 - tratto) / max(fwidth(lungo), 1e-4) + 0.5) * (0.75 + 0.25 * polvere);
    s.color *= 0.9 + 0.1 * polvere;
    s.roughness = 1.0;
}

// The classic ball of twelve black pentagons and twenty white hexagons, stitched and slightly
// puffed. The panel under a direction is the face of the cut icosahedron that a ray from the
// middle meets first; the pentagons' faces lie a little further out than the hexagons'.

const float phi = 1.618034;
const float dentroPentagono = 2.32744;
const float dentroEsagono = 2.26728;

vec3 Sito(int i) {
    // Twelve vertices of an icosahedron, then the twenty of its dual, which face its faces.
    if (i < 4) return vec3(0.0, i % 2 == 0 ? 1.0 : -1.0, i < 2 ? phi : -phi);
    if (i < 8) return vec3(i % 2 == 0 ? 1.0 : -1.0, i < 6 ? phi : -phi, 0.0);
    if (i < 12) return vec3(i < 10 ? phi : -phi, 0.0, i % 2 == 0 ? 1.0 : -1.0);
    if (i < 20) {
        int k = i - 12;
        return vec3(k % 2 == 0 ? 1.0 : -1.0, (k / 2) % 2 == 0 ? 1.0 : -1.0, k < 4 ? 1.0 : -1.0);
    }
    int k = i - 20;
    float a = k % 2 == 0 ? 1.0 / phi : -1.0 / phi, b = (k / 2) % 2 == 0 ? phi : -phi;
    if (k < 4) return vec3(0.0, b, a);
    if (k < 8) return vec3(b, a, 0.0);
    return vec3(a, 0.0, b);
}

void Shade(inout Surface s) {
    vec3 d = normalize(s.local);
    float prima = 0.0, seconda = 0.0;
    bool pentagono = false;
    for (int i = 0; i < 32; ++i) {
        float vicinanza = dot(d, normalize(Sito(i))) / (i < 12 ? dentroPentagono : dentroEsagono);
        if (vicinanza > prima) {
            seconda = prima;
            prima = vicinanza;
            pentagono = i < 12;
        } else if (vicinanza > seconda) {
            seconda = vicinanza;
        }
    }
    // How far into its panel the point is: 0 on a seam.
    float dentro = (prima - seconda) / prima;
    float cucitura = 1.0 - smoothstep(0.0, 0.012 + fwidth(dentro), dentro);
    Bump(s, 0.0025 * smoothstep(0.0, 0.08, dentro) - 0.001 * cucitura);
    vec3 pelle = pentagono ? vec3(0.11, 0.12, 0.14) : vec3(0.97, 0.96, 0.93);
    s.color = mix(pelle, vec3(0.35, 0.36, 0.38), 0.55 * cucitura);
    s.roughness = mix(pentagono ? 0.38 : 0.3, 0.8, cucitura);
    s.occlusion *= 1.0 - 0.45 * cucitura;
}

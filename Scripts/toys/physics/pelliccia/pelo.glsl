// Fur: each lock a few fine hairs, close together by the roots and parting towards their own
// tips; deep in colour down in the pelt, lighter and silky at the tips.

// The pelt covers a cushion that fills the screen: flat in the middle, it rolls away at the
// edges, towards the light on one side and into shade on the other.
void Cuscino(inout Surface s) {
    vec2 dalCentro = gl_FragCoord.xy * uScreen.xy * 2.0 - 1.0;
    vec2 bordo = dalCentro * dalCentro * dalCentro * dalCentro * dalCentro;
    s.normal = normalize(s.normal + vec3(bordo * vec2(0.9, 0.6), 0.0));
    s.occlusion *= 1.0 - 0.2 * max(bordo.x * bordo.x, bordo.y * bordo.y);
}

void Shade(inout Surface s) {
    float lungo = s.uv.y;
    // A lock's hairs bend together, a little to one side.
    float curva = Hash(vec2(floor(s.uv.x), 2.3)) - 0.5;
    float fili = s.uv.x * 7.0 + 4.0 * curva * lungo * lungo;
    float filo = floor(fili);
    float dentro = fract(fili) * 2.0 - 1.0;
    float caso = Hash(vec2(filo, 1.7)), altro = Hash(vec2(filo, 5.3));
    // Each hair ends at its own length, those at the sides of the lock sooner, and thins to its
    // tip; by the roots the hairs lie so close that they close up.
    float lato = fract(s.uv.x) * 2.0 - 1.0;
    float fine = (0.7 + 0.3 * caso) * (1.0 - 0.28 * lato * lato);
    float resto = lungo / fine;
    float mezzo = mix(1.3, 0.3, smoothstep(0.35, 1.0, resto));
    // They rise out of the underfur each at its own place, so that a lock has no edge at its root.
    float inizio = 0.3 * Hash(vec2(filo, 9.1));
    s.alpha = 0.5 + min(min(1.0 - resto, mezzo - abs(dentro)), (lungo - inizio) * 4.0);
    // Most of a lock is the gaps between its hairs, which need no light.
    if (s.alpha < 0.5) return;

    // Round hairs: brighter along their middles, darker where they meet.
    float rotondo = 1.0 - dentro * dentro * Saturate(resto * 1.5);
    vec3 radice = s.color * 0.8;
    vec3 punta = mix(s.color, vec3(1.0), 0.2);
    s.color = mix(radice, punta, smoothstep(0.1, 0.85, lungo));
    s.color *= (0.86 + 0.14 * rotondo) * (0.9 + 0.2 * altro);
    // Like velvet, fur is brightest where it lies with the nap, down and a little to the right,
    // and darker wherever it has been turned; a hair's normal leans against the way it lies.
    float pelo = dot(normalize(s.normal.xy + vec2(0.0, 1e-4)), normalize(vec2(-0.35, 1.0)));
    s.color *= 0.82 + 0.18 * pelo;
    s.occlusion *= 0.75 + 0.25 * rotondo;
    Cuscino(s);
    // The soft sheen of fur, along the tips that face the window; the rest is matte.
    float lucido = Saturate(dot(normalize(uToLight.xyz + s.toEye), s.normal));
    lucido *= lucido;
    s.emission = mix(s.color, vec3(1.0), 0.4) * (0.3 * lucido * lucido * lungo * rotondo);
}

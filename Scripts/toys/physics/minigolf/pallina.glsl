// A golf ball: a hundred and twenty round dimples spread evenly over a glossy white shell.
const int fossette = 120;
const float raggioFossetta = 0.17;

void Shade(inout Surface s) {
    vec3 d = normalize(s.local);
    // The nearest of points set along a golden spiral from pole to pole.
    float vicino = 2.0;
    for (int i = 0; i < fossette; ++i) {
        float y = 1.0 - (float(i) + 0.5) * 2.0 / float(fossette);
        float r = sqrt(1.0 - y * y);
        float a = 2.39996 * float(i);
        vicino = min(vicino, distance(d, vec3(r * cos(a), y, r * sin(a))));
    }
    float t = Saturate(vicino / raggioFossetta);
    float fossa = 1.0 - t * t;
    Bump(s, -0.004 * fossa);
    s.color = vec3(0.97, 0.97, 0.95) * (1.0 - 0.1 * fossa);
    s.roughness = mix(0.22, 0.4, fossa);
    s.occlusion *= 1.0 - 0.25 * fossa;
}

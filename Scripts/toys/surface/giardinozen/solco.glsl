// The height that a furrow leaves across its width, 0..1 in red, for the sand's mask. A finger
// leaves one groove with a lip on either side; a tine one groove, whose ridges its neighbours
// share.
uniform float _Dente;  // 1 for a tine of the rake, 0 for a finger

void Shade(inout Surface s) {
    float x = abs(s.uv.y * 2.0 - 1.0);
    float dito = 0.5 - 0.46 * (0.5 + 0.5 * cos(3.14159265 * min(x / 0.62, 1.0)))
               + 0.2 * exp(-pow((x - 0.8) / 0.12, 2.0));
    float dente = 0.5 - 0.42 * cos(3.14159265 * x);
    s.color = vec3(mix(dito, dente, _Dente), 0.0, 0.0);
    s.alpha *= 1.0 - smoothstep(mix(0.86, 0.9, _Dente), 1.0, x);
    // The trail lasts a few frames and the mask keeps what it drew. Its tail, which folds shut
    // where the sand is already raked, would stamp a ring there in every frame.
    s.alpha *= 1.0 - smoothstep(0.35, 0.8, s.uv.x);
}

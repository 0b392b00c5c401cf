// Crumbly soil, embossed by comparing the noise with itself a little nearer to the sun. It fills
// most of the screen, so its light is painted on the vertices.
void Shade(inout Surface s) {
    vec4 noise = Noise(s.local.xz * 1.9);
    vec4 sunward = Noise(s.local.xz * 1.9 + vec2(-0.03, 0.035));
    s.color *= 1.0 + dot(noise - 0.5, vec4(0.08, 0.08, 0.1, 0.12)) +
               dot(noise - sunward, vec4(0.3, 0.4, 0.3, 0.16));
}

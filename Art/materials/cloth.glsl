// A plain weave of uneven threads, whose fuzz catches the light at the edges.
uniform float _Scale;

void Shade(inout Surface s) {
    vec2 p = Planar(s) / _Scale;
    vec2 threads = p * 14.0;
    vec2 wave = abs(fract(threads) * 2.0 - 1.0) * 2.0 - 1.0;
    float visible = Saturate(1.6 - 3.0 * max(fwidth(threads.x), fwidth(threads.y)));
    vec4 noise = Noise(p * 3.0);
    s.color *= 0.98 + 0.06 * wave.x * wave.y * visible + 0.09 * (noise.w + noise.z * 0.5 - 0.75);
    float rim = 1.0 - Saturate(dot(s.normal, s.toEye));
    s.color = mix(s.color, vec3(1.0), 0.22 * rim * rim);
}

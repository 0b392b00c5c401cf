// Two sets of ripples drifting across each other, bright where they meet.
uniform float _Scale;

void Shade(inout Surface s) {
    vec2 p = Planar(s) / _Scale;
    vec4 one = Noise(p * 0.8 + uTime * vec2(0.11, 0.07));
    vec4 other = Noise(p.yx * 0.9 - uTime * vec2(0.08, 0.1));
    s.normal = normalize(s.normal + 0.5 * (one.xyy - other.yxx) * vec3(1.0, 0.3, 1.0));
    s.color += 0.1 * smoothstep(0.12, 0.0, abs(one.y - other.y));
}

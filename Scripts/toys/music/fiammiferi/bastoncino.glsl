// The match's wood, and its glossy head. From the head down to the flame, the burnt part is
// charred black with a glowing rim of ember where the flame is eating into it. The stick lies
// along local -z from its head at 0.
uniform float _Bruciato;
uniform vec4 _Bastoncino;  // Where the flame starts and where it ends, along the stick.
void Shade(inout Surface s) {
    float b = _Bruciato;
    float fronte = mix(_Bastoncino.x, _Bastoncino.y, b);
    float z = s.local.z;
    float capocchia = smoothstep(-0.33, -0.28, z);
    s.roughness = mix(s.roughness, 0.32, capocchia);
    float carbone = step(0.0001, b) * smoothstep(fronte - 0.08, fronte + 0.02, z);
    float cenere = Noise(s.local.xz * 18.0).x;
    s.color = mix(s.color, vec3(0.05, 0.045, 0.04) * (0.7 + 0.6 * cenere), carbone);
    s.roughness = mix(s.roughness, 0.95, carbone);
    float brace = exp(-pow((z - fronte - 0.02) / 0.05, 2.0)) * step(0.0001, b) * step(b, 0.999);
    s.emission += vec3(1.0, 0.32, 0.05) * brace * (0.8 + 0.6 * cenere);
}

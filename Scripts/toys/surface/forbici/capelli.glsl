// Hair: fine strands that run from the crown down every lock, a shade lighter and darker in turn,
// and a band of sheen across them where the key glances along their length, as on real hair.
uniform float _Fili;

void Shade(inout Surface s) {
    // Round the mesh's own upright axis, so that the strands fan from its top and run down it.
    float giro = atan(s.local.x, -s.local.z);
    vec4 n = Noise(vec2(giro * _Fili, s.position.y * 0.22));
    float fili = n.y * 0.55 + n.z * 0.3 + n.w * 0.15;
    s.color *= 0.78 + 0.4 * fili;

    // Each hair is a thin cylinder along the surface, downwards: it shines where it lies across
    // the half-way vector, and the band breaks up a little from strand to strand.
    vec3 lungo = vec3(0.0, 1.0, 0.0) - s.normal * s.normal.y;
    lungo *= inversesqrt(max(dot(lungo, lungo), 1e-6));
    float lungoMeta = dot(lungo, normalize(uToLight.xyz + s.toEye)) + 0.25 * (fili - 0.5);
    float seno = 1.0 - lungoMeta * lungoMeta;
    float seno4 = seno * seno;
    seno4 *= seno4;
    float seno16 = seno4 * seno4;
    float lume = Saturate(dot(s.normal, uToLight.xyz) + 0.3) * s.occlusion;
    s.emission += (vec3(0.34, 0.32, 0.3) * seno16 * seno16 * seno16 + s.color * 0.1 * seno * seno) * lume;
}

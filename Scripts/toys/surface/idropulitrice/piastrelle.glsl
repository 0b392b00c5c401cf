// Paving stones laid in a running bond, with moss in the joints, green-brown patches of moss and a
// film of grime over the faces. The row being cleaned reads the mask: red where the jet has blasted
// it clean, blue where the water still lies.
uniform sampler2D _SplatMap;
uniform vec3 _Dimensioni;  // The row across and along, and 0 dirty, 1 clean, else the mask decides.
uniform vec4 _Seme;        // Moves the moss, so that each row is dirty in its own way.

const vec2 stone = vec2(1.6, 0.85);
const float joint = 0.045;

void Shade(inout Surface s) {
    vec2 p = s.local.xz;
    // Which stone, and how far inside its edge.
    vec2 q = p / stone + vec2(0.5, 0.5);
    float course = floor(q.y);
    q.x += 0.5 * mod(course, 2.0);
    vec2 cell = floor(q);
    vec2 inside = (fract(q) - 0.5) * stone;
    vec2 toEdge = stone * 0.5 - abs(inside);
    float edge = min(toEdge.x, toEdge.y);
    float inJoint = 1.0 - smoothstep(joint * 0.5, joint, edge);

    // Each stone has its own shade of sandstone, and a grain.
    float tone = Hash(cell + 3.1);
    vec4 n = Noise(p * 3.0 + cell * 1.7);
    vec4 fine = Noise(p * 13.0);
    vec3 sand = mix(vec3(0.74, 0.7, 0.63), vec3(0.66, 0.63, 0.6), tone);
    vec3 face = sand * (0.9 + 0.12 * n.x + 0.06 * fine.y);
    vec3 grout = vec3(0.4, 0.38, 0.35);
    vec3 clean = mix(face, grout, inJoint);

    // Moss creeps out of the joints and grows in patches; grime darkens everything else.
    vec2 m = p + _Seme.xy;
    float patches = smoothstep(0.42, 0.72, Clouds(m * 0.9 + 5.0) + 0.15 * fine.x);
    float creep = 1.0 - smoothstep(0.0, 0.22 + 0.18 * n.z, edge);
    float moss = Saturate(max(patches, creep * 0.95) + 0.25 * (fine.w - 0.5));
    float tufts = smoothstep(0.55, 0.8, Noise(m * 9.0 + 2.0).x) * moss;
    vec3 mossColor = mix(vec3(0.2, 0.3, 0.1), vec3(0.38, 0.44, 0.16), fine.z + 0.4 * tufts);
    mossColor = mix(mossColor, vec3(0.33, 0.27, 0.14), smoothstep(0.5, 0.8, n.w) * 0.7);
    vec3 grimy = clean * vec3(0.62, 0.6, 0.5) * (0.85 + 0.2 * Clouds(m * 2.0));
    vec3 dirty = mix(grimy, mossColor, moss);

    float cleaned = _Dimensioni.z;
    float wet = 0.0;
    if (cleaned > 0.25 && cleaned < 0.75) {
        vec4 mask = texture(_SplatMap, p / _Dimensioni.xy + 0.5);
        // The jet's edge is ragged: the moss gives way in flakes.
        cleaned = smoothstep(0.3, 0.85, mask.r + 0.2 * (fine.x - 0.5));
        wet = max(mask.b, mask.r) * 0.85;
    }
    vec3 color = mix(dirty, clean, cleaned);
    // Wet stone is darker and shines.
    color *= 1.0 - 0.28 * wet;
    s.color = color;
    s.roughness = mix(mix(0.85, 0.95, moss * (1.0 - cleaned)), 0.18, wet);
    s.metal = 0.0;
    Bump(s, -0.02 * inJoint + 0.006 * fine.y + 0.012 * tufts * (1.0 - cleaned));
}

// A fingernail, bare or under polish. The mask holds the polish's colour, premultiplied; where its
// alpha is a half it holds glitter, whose flakes catch the light each at its own angle.
uniform sampler2D _Splatmap;
uniform vec2 _Dimensioni;

void Shade(inout Surface s) {
    vec2 uv = s.uv;
    vec4 ridges = Noise(vec2(s.local.x * 7.0, s.local.z * 0.6));
    // Pink over the quick, the pale half-moon at the root, and the free edge past the fingertip.
    vec3 bare = vec3(0.95, 0.75, 0.72) * (0.96 + 0.06 * ridges.x);
    float moon = 1.0 - smoothstep(0.0, 0.05, length((uv - vec2(0.5, 0.02)) * vec2(1.5, 3.0)) - 0.36);
    bare = mix(bare, vec3(0.98, 0.88, 0.86), 0.7 * moon);
    float free = smoothstep(0.78, 0.81, uv.y + 0.05 * (uv.x - 0.5) * (uv.x - 0.5));
    bare = mix(bare, vec3(0.98, 0.95, 0.9), free);

    vec4 paint = texture(_Splatmap, s.local.xz / _Dimensioni + 0.5);
    vec3 pigment = paint.rgb / max(paint.a, 0.004);
    float covered = smoothstep(0.06, 0.3, paint.a);
    float glitter = smoothstep(0.3, 0.4, paint.a) * (1.0 - smoothstep(0.62, 0.72, paint.a));
    // Lacquer pools a little deeper towards the edges, and is darkest where it is thickest.
    float rim = smoothstep(0.32, 0.5, length(uv - 0.5));
    pigment *= 1.0 - 0.12 * rim * (1.0 - glitter);

    s.color = mix(bare, pigment, covered);
    s.roughness = mix(0.32, 0.04, covered);

    // Each flake is a cell of the noise with a tilt of its own; a few face the light and flash.
    vec4 flake = Noise(floor(s.local.xz * 40.0) * 0.37);
    vec3 tilted = normalize(s.normal + 1.6 * (flake.xyz - 0.5));
    float glint = pow(Saturate(dot(reflect(-s.toEye, tilted), uToLight.xyz)), 10.0);
    float speck = glitter * smoothstep(0.35, 0.6, flake.w);
    s.color = mix(s.color, pigment * 0.6 + 0.35, 0.6 * speck);
    s.metal = 0.6 * glitter;
    s.roughness = mix(s.roughness, 0.15, glitter);
    s.emission += speck * (0.3 + 0.7 * pigment) * (0.12 + 3.0 * glint);
}

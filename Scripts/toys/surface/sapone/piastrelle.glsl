// Glazed square tiles with pale joints. They repeat every 3 units, so the view can wrap round.
void Shade(inout Surface s) {
    vec2 p = s.position.xz / 3.0 + 0.5;
    vec2 dalCentro = fract(p) - 0.5;
    vec2 angolo = max(abs(dalCentro) - 0.41, 0.0);
    float bordo = length(angolo) / 0.075;
    vec2 pendio = sign(dalCentro) * angolo * smoothstep(0.45, 1.0, bordo);
    s.color *= 0.975 + 0.05 * Hash(floor(p)) + dot(pendio, vec2(-0.9, 0.8));
    s.color = mix(s.color, vec3(0.9, 0.93, 0.9), 0.8 * Edge(bordo - 1.0));
}

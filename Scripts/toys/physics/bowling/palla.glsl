// Marbled resin with three finger holes, which face the player while the ball is at rest.

// How far outside the hole's lip a direction is, in radians or nearly.
float Foro(vec3 direzione, vec3 centro, float raggio) {
    return distance(direzione, normalize(centro)) - raggio;
}

void Shade(inout Surface s) {
    vec3 d = normalize(s.local);
    vec4 vortice = Noise(d.xy * 0.9 + d.z * 0.6);
    float vena = sin(16.0 * vortice.x + 4.0 * vortice.y + 5.0 * d.y);
    s.color = mix(s.color * 0.82, s.color * 1.08 + 0.05, smoothstep(-0.9, 1.0, vena));

    float foro = min(min(Foro(d, vec3(-0.27, 0.55, -0.8), 0.14), Foro(d, vec3(0.27, 0.55, -0.8), 0.14)),
                     Foro(d, vec3(0.0, 0.89, -0.45), 0.16));
    Bump(s, -0.03 * smoothstep(0.035, -0.04, foro));
    float dentro = Edge(-foro);
    s.color *= mix(1.0, 0.2 + 0.35 * smoothstep(-0.07, 0.0, foro), dentro);
    s.roughness = mix(s.roughness, 1.0, dentro);
    s.occlusion *= 1.0 - 0.6 * dentro;
}

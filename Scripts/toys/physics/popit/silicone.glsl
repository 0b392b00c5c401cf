// One colour for each row of bubbles, and hollows that darken with their depth.
uniform sampler2D _Arcobaleno;
uniform float _Righe;

// Turns a colour about the grey axis.
vec3 RuotaTinta(vec3 c, float angolo) {
    const vec3 grigio = vec3(0.57735);
    return mix(grigio * dot(grigio, c), c, cos(angolo)) + cross(grigio, c) * sin(angolo);
}

void Shade(inout Surface s) {
    float z = _Righe * 0.5 - s.local.z - s.custom.x;
    float confine = floor(z + 0.5);
    float riga = confine - 0.5 + clamp((z - confine) / max(fwidth(z), 1e-6), -0.5, 0.5);
    riga = (clamp(riga, 0.0, _Righe - 1.0) + 0.5) / _Righe;

    vec3 sfumato = mix(RuotaTinta(s.color, (riga - 0.5) * 1.7), vec3(1.0), 0.3 - 0.36 * riga);
    vec3 arcobaleno = textureLod(_Arcobaleno, vec2(riga, 0.5), 0.0).rgb;
    s.color = min(s.color.r, min(s.color.g, s.color.b)) > 0.99 ? arcobaleno : sfumato;

    // A dome's shadow falls on the wall of its groove that faces the light.
    float fondo = (gl_FrontFacing ? -s.local.y : s.local.y) * s.custom.y;
    float solco = smoothstep(0.0, 0.012, fondo) * step(0.37, length(s.local.xz));
    float allaLuce = dot(s.normal, uToLight.xyz);
    s.occlusion *= 1.0 - 0.1 * smoothstep(0.0, 0.2, fondo) - 0.3 * solco * allaLuce;

    // Light soaks into silicone, so its shade stays rich instead of turning grey.
    s.emission = s.color * s.color * 0.26;
}

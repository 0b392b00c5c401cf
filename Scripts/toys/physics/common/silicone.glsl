// One colour for each row of bubbles. A dome catches the light on its crown and throws a shadow on
// its groove; a dimple holds a shadow where its rim hides the light, and darkens with its depth.
// `_Cupola` is the dome in a bubble's space: the radius and the upright half-axis of the ellipsoid
// that it is part of, the height of that ellipsoid's middle, and the radius where it meets the
// sheet. `_Solco` is how deep the groove round a dome sinks.
uniform sampler2D _Arcobaleno;
uniform float _Righe;
uniform vec4 _Cupola;
uniform float _Solco;

// Turns a colour about the grey axis.
vec3 RuotaTinta(vec3 c, float angolo) {
    const vec3 grigio = vec3(0.57735);
    return mix(grigio * dot(grigio, c), c, cos(angolo)) + cross(grigio, c) * sin(angolo);
}

// 1 where the dome stands between `p` and the light `l`.
float OmbraDellaCupola(vec3 p, vec3 l) {
    // Squashed into a sphere.
    vec3 tonda = vec3(1.0, _Cupola.x / _Cupola.y, 1.0);
    vec3 o = (p - vec3(0.0, _Cupola.z, 0.0)) * tonda, d = normalize(l * tonda);
    float verso = dot(o, d);
    // How near the ray passes to the dome's middle, soft like the big window that lights it.
    float accosto = sqrt(max(dot(o, o) - verso * verso, 0.0));
    return smoothstep(_Cupola.x + 0.05, _Cupola.x - 0.03, accosto) * step(verso, 0.0);
}

// 1 where the sheet round a dimple hides the light from `p`, a point inside it.
float OmbraDelBordo(vec3 p, vec3 l) {
    vec3 uscita = p + l * (-p.y / max(l.y, 0.05));
    float morbido = 0.02 + 0.12 * -p.y;
    return smoothstep(_Cupola.w - morbido, _Cupola.w + morbido, length(uscita.xz));
}

void Shade(inout Surface s) {
    float z = _Righe * 0.5 - s.local.z - s.custom.x;
    float confine = floor(z + 0.5);
    float riga = confine - 0.5 + clamp((z - confine) / max(fwidth(z), 1e-6), -0.5, 0.5);
    riga = (clamp(riga, 0.0, _Righe - 1.0) + 0.5) / _Righe;

    vec3 sfumato = mix(RuotaTinta(s.color, (riga - 0.5) * 1.7), vec3(1.0), 0.3 - 0.36 * riga);
    vec3 arcobaleno = textureLod(_Arcobaleno, vec2(riga, 0.5), 0.0).rgb;
    s.color = min(s.color.r, min(s.color.g, s.color.b)) > 0.99 ? arcobaleno : sfumato;

    if (s.custom.y > 0.5) {
        // The bubble seen from the face that is showing, with the light as it falls there: the
        // board turns over about z.
        vec3 p = vec3(s.local.x, gl_FrontFacing ? s.local.y : -s.local.y, s.local.z);
        vec3 l = gl_FrontFacing ? uToLight.xyz : uToLight.xyz * vec3(-1.0, 1.0, 1.0);
        float r = length(p.xz);
        float orlo = _Cupola.w;
        float alzata = smoothstep(0.005, 0.1, p.y) * step(r, orlo);
        float affondata = smoothstep(0.005, 0.1, -p.y) * step(r, orlo);
        // The groove round the foot sinks only under a dome, and rises into a lip round a dimple.
        float inPiedi = clamp(-p.y / _Solco, 0.0, 1.0) * step(orlo, r);

        float ombra = affondata * OmbraDelBordo(p, l) + inPiedi * OmbraDellaCupola(p, l);
        float fondo = smoothstep(0.0, _Cupola.y + _Cupola.z, -p.y) * step(r, orlo);
        // Shade in silicone deepens its colour rather than greying it.
        s.color = pow(s.color, vec3(1.0 + 0.8 * ombra + 0.3 * fondo)) * (1.0 - 0.22 * ombra);
        // A dome darkens where it meets its groove, as anything does where it touches.
        float piede = inPiedi * smoothstep(0.46, orlo, r);
        s.occlusion *= (1.0 - 0.3 * fondo - 0.35 * ombra) * (1.0 - 0.28 * piede);
        // The crown is the smoothest, stretched silicone: the window shows in it, broad and soft.
        s.roughness = mix(s.roughness, 0.36, alzata * smoothstep(0.1, 0.26, p.y));
    }

    // Light soaks into silicone, so its shade stays rich instead of turning grey.
    s.emission = s.color * s.color * 0.26;
}

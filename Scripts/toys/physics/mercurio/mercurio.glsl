// Liquid metal: a near-perfect mirror of what is round it, bent by the skin. Looking down it shows
// the dark glaze it lies on; a little higher the tray's rim, then the room's walls, and overhead the
// ceiling, brightest towards the lamp, each fading into the next.
// The glaze and the room, in sRGB.
uniform vec4 _Fondo;
uniform vec4 _Stanza;

void Shade(inout Surface s) {
    vec3 visto = reflect(-s.toEye, s.normal);
    vec3 fondo = ToLinear(_Fondo.rgb), stanza = ToLinear(_Stanza.rgb);
    vec3 specchio = mix(fondo, fondo * 1.9 + 0.03, smoothstep(-0.2, 0.02, visto.y));
    specchio = mix(specchio, stanza * 0.6, smoothstep(0.08, 0.2, visto.y));
    // The ceiling is brightest towards the lamp and greyer away from it.
    float lampada = Saturate(dot(visto, uToLight.xyz));
    vec3 soffitto = vec3(0.55 + 0.45 * smoothstep(0.2, 0.95, lampada));
    specchio = mix(specchio, soffitto, smoothstep(0.3, 0.75, visto.y));
    s.color *= specchio;
    s.occlusion = mix(s.occlusion, 1.0, smoothstep(0.0, 0.3, visto.y));
}

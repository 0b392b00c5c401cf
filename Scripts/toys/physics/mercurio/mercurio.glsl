// Liquid metal: a near-perfect mirror. Where it looks down it shows the dark glaze it lies on, and
// where it looks up the bright room, with a sharp line between them that bends with the skin.
// The glaze, in sRGB.
uniform vec4 _Fondo;

void Shade(inout Surface s) {
    vec3 visto = reflect(-s.toEye, s.normal);
    float cielo = smoothstep(-0.12, 0.1, visto.y);
    // The room's walls, low in the mirror, are greyer and dimmer than the light above.
    vec3 stanza = mix(s.color * vec3(0.52, 0.58, 0.58), s.color, smoothstep(0.05, 0.75, visto.y));
    s.color = mix(ToLinear(_Fondo.rgb), stanza, cielo);
    // The glaze, seen in the drop's foot, holds a little of the room's light too.
    s.color += (1.0 - cielo) * 0.08 * smoothstep(-0.6, -0.1, visto.y);
    s.occlusion = mix(s.occlusion, 1.0, cielo);
}

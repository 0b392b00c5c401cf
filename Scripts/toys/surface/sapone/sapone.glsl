// Marbled soap with a cream filling and a stamp on top. The pattern belongs to the whole bar, so a
// loose cube gives its old place in `custom.xyz`, and 1 in `custom.w`.
uniform sampler2D _Timbro;

void Shade(inout Surface s) {
    vec3 p = s.custom.w > 0.5 ? s.custom.xyz + s.local * vec3(1.0, 0.4, 1.0) : s.position;
    vec4 rumore = Noise(p.xz * 0.13 + p.y * 0.11);
    float vena = sin(p.x * 1.3 - p.z * 1.5 + rumore.x * 7.0 + rumore.y * 4.0 + rumore.z * 2.0);
    float ripieno = step(abs(p.y + 1.25 - 0.1 * s.normal.y), 0.5);
    float crema = mix(0.02 + 0.26 * smoothstep(0.2, 1.0, vena), 0.72 - 0.12 * vena, ripieno);
    s.color = mix(s.color, vec3(1.0, 0.97, 0.92), crema);

    // The stamp is sunk: its wall on the side of the light is in shade, and the other shines.
    vec2 uv = p.xz / vec2(4.9, 7.35) + 0.5;
    float inCima = step(0.22, p.y);
    float fondo = texture(_Timbro, uv).a * inCima;
    float parete = fondo - texture(_Timbro, uv + vec2(-0.011, 0.008)).a * inCima;
    s.color = mix(s.color, s.color * s.color, 0.3 * fondo + 0.55 * parete) * (1.0 - 0.13 * parete);
    s.emission = s.color * s.color * vec3(0.32, 0.27, 0.23);
}

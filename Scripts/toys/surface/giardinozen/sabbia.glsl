// Raked sand, seen from above. The mask holds the furrows' heights, 0..1 with premultiplied
// coverage; where it is empty the sand lies smooth at half height, but for the rings that were
// raked round the stones.
uniform sampler2D _Splatmap;
uniform vec2 _Cortile;
uniform vec4 _Sasso0, _Sasso1, _Sasso2;  // xy the middle, z the radius; w 1 if there is one
uniform float _Rilievo;  // World units from the bottom of a furrow to the top of its ridge.
uniform float _Anelli;   // How many rings there are round the stones.

const float passoAnelli = 0.27;

// How far outside the stones a point is.
float FuoriDaiSassi(vec2 p) {
    float r = 1e3;
    r = min(r, mix(1e3, length(p - _Sasso0.xy) - _Sasso0.z, _Sasso0.w));
    r = min(r, mix(1e3, length(p - _Sasso1.xy) - _Sasso1.z, _Sasso1.w));
    r = min(r, mix(1e3, length(p - _Sasso2.xy) - _Sasso2.z, _Sasso2.w));
    return r;
}

float Liscia(vec2 p) {
    float t = max(FuoriDaiSassi(p), 0.0) / passoAnelli;
    return 0.5 - 0.4 * cos(6.2831853 * t) * (1.0 - smoothstep(_Anelli - 0.5, _Anelli, t));
}

float Altezza(vec2 p) {
    vec4 m = texture(_Splatmap, p / _Cortile + 0.5);
    return m.r + (1.0 - m.a) * Liscia(p);
}

void Shade(inout Surface s) {
    vec2 p = s.position.xy;
    vec2 e = _Cortile / vec2(textureSize(_Splatmap, 0));
    float h = Altezza(p);
    float dx = (Altezza(p + vec2(e.x, 0.0)) - h) / e.x;
    float dy = (Altezza(p + vec2(0.0, e.y)) - h) / e.y;
    // The smooth sand is gently uneven. That is broad, so its slope across a pixel will do.
    float uneven = 0.05 * Clouds(p * 1.3);
    vec2 pixel = vec2(dFdx(p.x), dFdy(p.y));
    dx += dFdx(uneven) / pixel.x;
    dy += dFdy(uneven) / pixel.y;

    // The grains: a fine tooth on the slopes, and specks of every shade.
    vec4 fine = Noise(p * 38.0);
    vec2 tooth = (fine.xy - 0.5) * 0.35;
    s.normal = normalize(vec3(-_Rilievo * dx + tooth.x, -_Rilievo * dy + tooth.y, -1.0));

    float speck = Hash(floor(p * 95.0));
    float mottle = Clouds(p * 0.7 + 3.1);
    s.color *= 0.93 + 0.1 * speck + 0.08 * (mottle - 0.5);
    s.color = mix(s.color, vec3(0.42, 0.38, 0.34), step(0.985, speck) * 0.6);
    s.color = mix(s.color, vec3(0.72, 0.6, 0.48), step(speck, 0.02) * 0.5);
    // The bottoms of the furrows lie in their own shade, and the sand darkens against a stone.
    float contact = smoothstep(-0.04, 0.3, FuoriDaiSassi(p));
    s.occlusion *= mix(0.72, 1.04, smoothstep(0.05, 0.75, h)) * mix(0.45, 1.0, contact);
    s.emission += vec3(0.05) * step(0.992, Hash(floor(p * 95.0) + 17.0)) * smoothstep(0.5, 0.9, h);
}

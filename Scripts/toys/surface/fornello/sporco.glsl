// Bakes the pattern of grease that fornello.glsl shows: how greasy in red, how burnt in green.
uniform vec2 _Dimensioni;
uniform vec4 _Fuochi;  // The burners' x on either side, and the z of the back and front rows.
uniform vec4 _Seme;    // Moves the pattern, so that each stove is dirty in its own way.

vec2 Grease(vec2 p) {
    vec2 q = p + _Seme.xy;
    float film = 0.45 + 0.55 * smoothstep(0.3, 0.7, Clouds(q * 0.45));
    // Spatters, most of them near the burners.
    vec2 cell = floor(q * 3.2);
    vec2 spot = fract(q * 3.2) - 0.5 - 0.5 * (vec2(Hash(cell), Hash(cell + 7.1)) - 0.5);
    float size = 0.08 + 0.22 * Hash(cell + 3.7);
    float spatter = step(0.55, Hash(cell + 1.3)) * smoothstep(size, size * 0.6, length(spot));

    float burnt = 0.0;
    for (int i = 0; i < 4; ++i) {
        vec2 centre = vec2(i % 2 == 0 ? -_Fuochi.x : _Fuochi.x, i < 2 ? _Fuochi.y : _Fuochi.z);
        vec2 away = p - centre;
        float ragged = 0.25 * (Noise(q * 1.7 + float(i) * 3.0).x - 0.5);
        float d = length(away) + ragged;
        float ring = exp(-pow((d - 0.95) / 0.22, 2.0)) * (0.5 + Noise(q * 3.1).y);
        // Where a pan has boiled over, a crust runs out towards the front.
        float spill = smoothstep(0.58, 0.66, Clouds(q * 0.8 + float(i))) * smoothstep(1.6, 0.7, d);
        burnt = max(burnt, max(ring, spill));
    }
    return vec2(min(film + spatter * 0.6, 1.0), Saturate(burnt + spatter * 0.35));
}

vec4 Pass(vec2 uv) {
    return vec4(Grease((uv - 0.5) * _Dimensioni), 0.0, 1.0);
}

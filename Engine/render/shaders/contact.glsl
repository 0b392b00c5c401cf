// The mean depth over eight by eight texels, from a lattice that is centred on them.
uniform sampler2D _Depth;

vec4 Pass(vec2 uv) {
    ivec2 corner = ivec2(gl_FragCoord.xy) * 8;
    float sum = 0.0;
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) sum += texelFetch(_Depth, corner + ivec2(x, y) * 2 + (ivec2(y, x) & 1), 0).x;
    }
    return vec4(sum / 16.0);
}

// The mean depth over eight by eight texels, from one sample in each of their rows and columns.
uniform sampler2D _Depth, _Settled;

vec4 Pass(vec2 uv) {
    ivec2 corner = ivec2(gl_FragCoord.xy) * 8;
    float sum = 0.0;
    for (int i = 0; i < 8; ++i) {
        ivec2 p = corner + ivec2(i, (i * 3 + 1) & 7);
        sum += min(texelFetch(_Depth, p, 0).x, texelFetch(_Settled, p, 0).x);
    }
    return vec4(sum / 8.0);
}

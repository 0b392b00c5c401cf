// The first two moments of the exponential of depth, over two by two texels.
uniform sampler2D _Depth;

vec4 Pass(vec2 uv) {
    ivec2 p = ivec2(gl_FragCoord.xy) * 2;
    vec4 warped = exp(30.0 * vec4(texelFetch(_Depth, p, 0).x, texelFetch(_Depth, p + ivec2(1, 0), 0).x,
                                  texelFetch(_Depth, p + ivec2(0, 1), 0).x, texelFetch(_Depth, p + 1, 0).x));
    return vec4(dot(warped, vec4(0.25)), dot(warped, warped * 0.25), 0.0, 0.0);
}

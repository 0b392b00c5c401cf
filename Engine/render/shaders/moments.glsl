// The first two moments of the exponential of depth over two by two texels, and their mean depth.
uniform sampler2D _Depth, _Settled;

// The nearer of the two maps' casters.
float DepthAt(ivec2 p) { return min(texelFetch(_Depth, p, 0).x, texelFetch(_Settled, p, 0).x); }

vec4 Pass(vec2 uv) {
    ivec2 p = ivec2(gl_FragCoord.xy) * 2;
    vec4 depths = vec4(DepthAt(p), DepthAt(p + ivec2(1, 0)), DepthAt(p + ivec2(0, 1)), DepthAt(p + 1));
    vec4 warped = exp(30.0 * depths);
    return vec4(dot(warped, vec4(0.25)), dot(warped, warped * 0.25), dot(depths, vec4(0.25)), 0.0);
}

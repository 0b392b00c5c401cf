// Smooths the edges of a picture drawn with one sample a pixel, by blurring along them.
uniform sampler2D _Source;
uniform vec2 _Pixel;

vec3 At(vec2 uv, vec2 pixels) { return textureLod(_Source, uv + pixels * _Pixel, 0.0).rgb; }

float Brightness(int x, int y) {
    return dot(texelFetch(_Source, ivec2(x, y), 0).rgb, vec3(0.3, 0.55, 0.15));
}

vec4 Pass(vec2 uv) {
    ivec2 low = max(ivec2(gl_FragCoord.xy) - 1, 0);
    ivec2 high = min(ivec2(gl_FragCoord.xy) + 1, ivec2(1.0 / _Pixel - 0.5));
    vec4 corners = vec4(Brightness(low.x, low.y), Brightness(high.x, low.y),
                        Brightness(low.x, high.y), Brightness(high.x, high.y));
    vec2 along = vec2(corners.x + corners.y - corners.z - corners.w,
                      corners.y + corners.w - corners.x - corners.z);
    // The nearer an edge is to an axis, the longer its steps; faint ones are left alone.
    along = clamp(along / (min(abs(along.x), abs(along.y)) * 2.0 + 0.12), -2.2, 2.2);
    return vec4(0.5 * (At(uv, along * 0.42) + At(uv, along * -0.42)), 1.0);
}

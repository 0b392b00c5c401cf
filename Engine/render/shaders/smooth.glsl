// Brings a picture drawn with one sample a pixel up to the target's size, and smooths its edges by
// blurring along them.
uniform sampler2D _Source;
uniform vec2 _Pixel;  // The size of one of the source's pixels.

vec3 At(vec2 uv, vec2 pixels) { return textureLod(_Source, uv + pixels * _Pixel, 0.0).rgb; }

float Brightness(vec2 uv, vec2 pixels) { return dot(At(uv, pixels), vec3(0.3, 0.55, 0.15)); }

vec4 Pass(vec2 uv) {
    vec4 corners = vec4(Brightness(uv, vec2(-1.0, -1.0)), Brightness(uv, vec2(1.0, -1.0)),
                        Brightness(uv, vec2(-1.0, 1.0)), Brightness(uv, vec2(1.0, 1.0)));
    vec2 along = vec2(corners.x + corners.y - corners.z - corners.w,
                      corners.y + corners.w - corners.x - corners.z);
    // The nearer an edge is to an axis, the longer its steps; faint ones are left alone.
    along = clamp(along / (min(abs(along.x), abs(along.y)) * 2.0 + 0.12), -2.2, 2.2);
    return vec4(0.5 * (At(uv, along * 0.42) + At(uv, along * -0.42)), 1.0);
}

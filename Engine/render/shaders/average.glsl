// The mean of the source over one pixel of the target.
uniform sampler2D _Source;
uniform vec4 _Taps;  // How many samples each way, and the size of a target pixel.

vec4 Pass(vec2 uv) {
    vec4 sum = vec4(0.0);
    for (float y = 0.5; y < _Taps.y; ++y) {
        for (float x = 0.5; x < _Taps.x; ++x) {
            sum += textureLod(_Source, uv + (vec2(x, y) / _Taps.xy - 0.5) * _Taps.zw, 0.0);
        }
    }
    return sum / (_Taps.x * _Taps.y);
}

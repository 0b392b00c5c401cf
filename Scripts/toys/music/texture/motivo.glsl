// Two repeating pictures, one fading into the other, printed on a faintly grained card.
uniform sampler2D _TextureSecondaria;
uniform float _Lerp;
uniform vec4 _TilingOffset;

void Shade(inout Surface s) {
    vec2 uv = s.uv * _TilingOffset.xy + _TilingOffset.zw;
    vec3 picture = mix(texture(_Texture, uv).rgb, texture(_TextureSecondaria, uv).rgb, _Lerp);
    float grain = Noise(s.local.xy * 3.0).w;
    s.color = picture * s.tint.rgb * (0.97 + 0.05 * grain);
    s.alpha = 1.0;
}

// The mean depth over eight by eight texels of depth, from the moments' four by four, which hold
// the mean of two by two each. Each filtered sample takes the mean of two by two of those.
uniform sampler2D _Moments;
uniform vec2 _Texel;  // The size of one of the moments' texels.

vec4 Pass(vec2 uv) {
    float sum = textureLod(_Moments, uv + vec2(-1.0, -1.0) * _Texel, 0.0).z +
                textureLod(_Moments, uv + vec2(1.0, -1.0) * _Texel, 0.0).z +
                textureLod(_Moments, uv + vec2(-1.0, 1.0) * _Texel, 0.0).z +
                textureLod(_Moments, uv + vec2(1.0, 1.0) * _Texel, 0.0).z;
    return vec4(sum / 4.0);
}

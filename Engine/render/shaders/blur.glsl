// A bell-shaped blur along one axis; each filtered sample stands for two texels.
uniform sampler2D _Source;
uniform vec2 _Step;

vec4 Pair(vec2 uv, float texels) {
    return textureLod(_Source, uv + _Step * texels, 0.0) + textureLod(_Source, uv - _Step * texels, 0.0);
}

vec4 Pass(vec2 uv) { return Pair(uv, 0.64) * 0.36 + Pair(uv, 2.33) * 0.14; }

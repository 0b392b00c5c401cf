// Lays chalk in the mask as straight colour and coverage. Chalk is as dense as the densest stroke
// over a place, and its colour is the last that covered it more than half; the eraser, whose
// complement is opaque, leaves no more dust than it let through. Either pass may run again over
// the same marks and change nothing.
uniform sampler2D _RenderTextureCamera, _RenderTextureOutput;
uniform vec4 _ColoreGesso, _ColoreComplementare;

vec4 Pass(vec2 uv) {
    ivec2 pixel = ivec2(gl_FragCoord.xy);
    float mark = texelFetch(_RenderTextureCamera, pixel, 0).a;
    vec4 old = texelFetch(_RenderTextureOutput, pixel, 0);

    bool covers = mark > 0.5 || (mark > 0.0 && old.a < 0.02);
    vec4 chalk = vec4(covers ? _ColoreGesso.rgb : old.rgb, max(old.a, mark));
    vec4 wiped = vec4(old.rgb, min(old.a, 1.0 - mark));
    return _ColoreComplementare.a > 0.5 ? wiped : chalk;
}

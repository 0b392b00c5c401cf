// Covers old paint with the marks, tinted by the active colour; a transparent one erases.
uniform sampler2D _RenderTextureCamera, _RenderTextureOutput;
uniform vec4 _ColoreAttivo;

vec4 Pass(vec2 uv) {
    ivec2 pixel = ivec2(gl_FragCoord.xy);
    vec4 mark = texelFetch(_RenderTextureCamera, pixel, 0);
    vec4 old = texelFetch(_RenderTextureOutput, pixel, 0);
    vec4 paint = vec4(mark.rgb / max(mark.a, 1e-4) * _ColoreAttivo.rgb, 1.0) * _ColoreAttivo.a;

    // A mark stays in view for several frames, and blending it in each would turn its soft edge
    // jagged. So the coverage only limits how far from the paint a pixel may remain.
    vec4 gap = abs(old - paint);
    float widest = max(max(gap.r, gap.g), max(gap.b, gap.a));
    return mix(paint, old, min((1.0 - mark.a) / max(widest, 1e-4), 1.0));
}

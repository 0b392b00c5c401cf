// The mask holds how far the paper has burnt in its colour, and how hot it is in alpha. The brushes
// mark heat in red, and in green the places where there is no paper.
uniform sampler2D _RenderTextureCamera, _RenderTextureOutput;

// The paper opens at 1. Going on a little keeps the rim of a hole smooth, and makes up for the last
// charred scraps when the mask is measured.
const float spent = 1.1;

vec4 Pass(vec2 uv) {
    ivec2 pixel = ivec2(gl_FragCoord.xy);
    vec4 mark = texelFetch(_RenderTextureCamera, pixel, 0);
    vec4 old = texelFetch(_RenderTextureOutput, pixel, 0);
    float seconds = uDelta / 2.0;  // The pass runs twice a frame.

    float heat = max(old.a * exp(-1.3 * seconds), mark.r);
    float dryness = exp(3.2 * (Clouds(uv * vec2(4.5, 6.3)) - 0.5));
    // Fresh paper browns at once, and char takes its time to fall away.
    float burnt = old.r + heat * dryness * mix(4.6, 2.4, old.r) * seconds;
    return vec4(vec3(clamp(burnt, mark.g * spent, spent)), heat);
}

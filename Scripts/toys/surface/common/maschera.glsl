// Keeps the brightest value that each channel has seen.
uniform sampler2D _RenderTextureCamera, _RenderTextureOutput;

vec4 Pass(vec2 uv) {
    ivec2 pixel = ivec2(gl_FragCoord.xy);
    return max(texelFetch(_RenderTextureCamera, pixel, 0), texelFetch(_RenderTextureOutput, pixel, 0));
}

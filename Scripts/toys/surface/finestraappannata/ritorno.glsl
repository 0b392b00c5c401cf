// The mask holds in red how clear the glass is. Wipes clear it at once, and the fog gathers back
// at `_VelocitaRitorno`, patchily, as breath does on a pane.
uniform sampler2D _RenderTextureCamera, _RenderTextureOutput;
uniform float _VelocitaRitorno;

vec4 Pass(vec2 uv) {
    ivec2 pixel = ivec2(gl_FragCoord.xy);
    vec4 mark = texelFetch(_RenderTextureCamera, pixel, 0);
    vec4 old = texelFetch(_RenderTextureOutput, pixel, 0);
    float seconds = uDelta / 2.0;  // The pass runs twice a frame.
    // At the top of the scale a wipe is fogged again in about eight seconds.
    float back = _VelocitaRitorno * 4.0 * seconds * (0.5 + Clouds(uv * vec2(5.0, 7.5)));
    return max(mark, max(old - back, 0.0));
}

// The mask holds how clean the steel is in its colour, and how wet in alpha. The sponge marks in
// red, and the longer it rubs a place, the cleaner that place becomes.
uniform sampler2D _RenderTextureCamera, _RenderTextureOutput;

// Per second under the middle of the sponge: a slow pass cleans at once, a quick one in two.
const float rate = 6.0;

vec4 Pass(vec2 uv) {
    ivec2 pixel = ivec2(gl_FragCoord.xy);
    float mark = texelFetch(_RenderTextureCamera, pixel, 0).r;
    vec4 old = texelFetch(_RenderTextureOutput, pixel, 0);
    float seconds = uDelta / 2.0;  // The pass runs twice a frame.

    // Some grease gives way more easily than other.
    float stubborn = 0.75 + 0.5 * Clouds(uv * 9.0);
    float clean = min(old.r + mark * rate * seconds / stubborn, 1.0);
    float wet = max(old.a * exp(-1.4 * seconds), mark);
    return vec4(vec3(clean), wet);
}

// The mask holds how clean the steel is in its colour, and how wet in alpha. The sponge marks in
// red, and the longer it rubs a place, the cleaner that place becomes.
uniform sampler2D _RenderTextureCamera, _RenderTextureOutput;
uniform vec2 _Dimensioni;
uniform vec4 _Fuochi;    // The burners' x on either side, and the z of the back and front rows.
uniform vec4 _Raggi;     // Their radii: back left, back right, front left, front right.
uniform vec4 _Manopole;  // The knobs' spacing along x, their z, and their radius.

// What the burners and knobs hide need not be scrubbed, or a hidden speck would hold back the
// count.
bool Hidden(vec2 p) {
    for (int i = 0; i < 4; ++i) {
        vec2 burner = vec2(i % 2 == 0 ? -_Fuochi.x : _Fuochi.x, i < 2 ? _Fuochi.y : _Fuochi.z);
        vec2 knob = vec2(_Manopole.x * (float(i) - 1.5), _Manopole.y);
        if (distance(p, burner) < _Raggi[i] || distance(p, knob) < _Manopole.z) return true;
    }
    return false;
}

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
    if (Hidden((uv - 0.5) * _Dimensioni)) clean = 1.0;
    float wet = max(old.a * exp(-1.4 * seconds), mark);
    return vec4(vec3(clean), wet);
}

// The view through a fogged pane. Where the mask is clear the view is sharp; elsewhere it is
// blurred under grey-white fog, with beads of water that gather thickest along a wipe's edge and
// run down from it in thin clear trails.
uniform sampler2D _Splatmap, _TexturePulita;

// The pane's beads: a grid of cells, each with at most one bead somewhere inside it.
const vec2 cells = vec2(46.0, 64.0);

float Clear(vec2 uv) { return texture(_Splatmap, uv).r; }
// 1 up to `a`, falling to 0 at `b`.
float Below(float a, float b, float x) { return 1.0 - smoothstep(a, b, x); }

// One bead or none in each cell of a grid of `count` cells. A bead is a small lens: it shows the
// view upside down and sharper than the fog does, darker at its lower rim, with a spark of the
// sky near its top. `chance` is the share of cells without one; `strength` how much it shows.
vec3 Bead(vec3 color, vec3 fog, vec2 uv, vec2 count, float smallest, float spread, float chance,
          float clear, float rim, float strength) {
    vec2 cell = floor(uv * count);
    vec4 bead = Noise(cell * 1.37 + 0.5 + count.x);
    vec2 inside = fract(uv * count) - (0.3 + 0.4 * bead.xy);
    float radius = (smallest + spread * bead.z) * (1.0 + 0.4 * rim) * step(chance, bead.w);
    vec2 shape = inside * vec2(1.0, 0.85) / max(radius, 1e-4);
    float round = length(shape);
    float edge = fwidth(round) + 1e-4;
    float inBead = (1.0 - smoothstep(1.0 - edge, 1.0 + edge, round)) * step(1e-4, radius) *
                   (1.0 - clear * (1.0 - rim));
    vec3 seen = texture(_TexturePulita, uv - inside / count * 1.6, 1.0).rgb;
    vec3 lensed = mix(fog, seen, 0.55) * 1.04;
    // Darker towards the lower rim, where the glass behind it is seen at a slant.
    float lower = smoothstep(0.45, 1.0, round) * (0.55 + 0.45 * smoothstep(0.5, -0.8, shape.y));
    lensed *= 1.0 - 0.32 * lower;
    float spark = 1.0 - smoothstep(0.0, 0.32, length(shape + vec2(0.32, -0.42)));
    lensed += vec3(0.55) * spark;
    return mix(color, lensed, inBead * strength);
}

void Shade(inout Surface s) {
    vec2 uv = s.uv;
    float here = Clear(uv);
    float clear = smoothstep(0.12, 0.7, here);
    vec3 sharp = texture(_TexturePulita, uv).rgb;
    vec3 blurred = texture(_TexturePulita, uv, 5.0).rgb;

    // Fog: the blurred view whitened, a little thicker near the bottom and in drifts.
    float drift = Clouds(uv * vec2(3.0, 4.5));
    float thickness = 0.68 + 0.14 * drift + 0.1 * Below(0.0, 0.5, uv.y);
    vec3 fog = mix(blurred, vec3(0.86, 0.88, 0.9), thickness);
    fog *= 0.97 + 0.05 * Noise(uv * 90.0).x;

    // Trails: in some columns, water runs down from a wipe above and leaves a clear thread.
    float column = floor(uv.x * 150.0);
    vec4 lot = Noise(vec2(column * 1.7, column * 0.37) + 0.5);
    float run = 0.0;
    if (lot.x > 0.58) {
        float reach = 0.04 + 0.22 * lot.y;
        float across = abs(fract(uv.x * 150.0) - 0.5) * 2.0;
        for (int i = 1; i <= 3; ++i) {
            float up = reach * float(i) / 3.0;
            float above = smoothstep(0.5, 0.9, Clear(vec2((column + 0.5) / 150.0, uv.y + up)));
            run = max(run, above * (1.0 - float(i - 1) / 3.0 * 0.6));
        }
        run *= Below(0.35, 0.9, across);
    }

    vec3 color = mix(fog, sharp, max(clear, run * 0.85));

    // The rim is where the mask changes fast: a fresh wipe's edge, not a wipe fading evenly. The
    // change between neighbouring pixels, over the uv between them, is the slope.
    float slope = 0.02 * (abs(dFdx(here)) / max(abs(dFdx(uv.x)), 1e-6) +
                          abs(dFdy(here)) / max(abs(dFdy(uv.y)), 1e-6));
    float rim = smoothstep(0.1, 0.4, slope);
    // Beads in two sizes: a fine dew over all the fog, and drops among it, larger and more on
    // the rims of a wipe, where the wiped water gathers.
    color = Bead(color, fog, uv, cells, 0.08, 0.1, 0.62 - 0.18 * rim, clear, rim, 0.5);
    color = Bead(color, fog, uv, cells * 0.42, 0.14, 0.22, 0.7 - 0.3 * rim, clear, rim, 1.0);
    // The clear glass keeps a faint sheen.
    color += vec3(0.03) * clear * smoothstep(0.2, 1.0, uv.y + 0.3 * uv.x);
    // The frame stands proud of the pane, and the light from the upper left leaves its shade along
    // the top and the left.
    vec2 fromEdge = vec2(uv.x, 1.0 - uv.y) * vec2(4.2, 5.6);
    float shade = max(exp(-fromEdge.x * 9.0), exp(-fromEdge.y * 9.0));
    s.color = color * (1.0 - 0.22 * shade);
}

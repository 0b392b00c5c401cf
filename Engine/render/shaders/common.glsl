// What every shader can use.

// Software renderers take mediump at its word.
precision highp float;
precision highp int;
precision highp sampler2D;

layout(std140) uniform Frame {
    mat4 uViewProjection;
    mat4 uView;
    mat4 uShadowMatrix;
    vec4 uEye;
    vec4 uToLight, uLightRight, uLightUp, uUp;
    vec4 uKey, uAmbientBelow, uAmbientAbove;
    vec4 uShadow;
    vec4 uScreen;
    float uTime;   // Scaled seconds. A shader that reads it is drawn again as time passes.
    float uDelta;
};

uniform sampler2D uNoise;
uniform sampler2D _Texture;
uniform vec4 _Tiling;

// A vertex, for `Displace`.
struct Point {
    vec3 position;  // In the object's space.
    vec3 normal;
    vec2 uv;
    vec4 color;     // The vertex's own.
    vec4 custom;    // The renderer's.
    vec3 origin;    // Where the object is in the world.
    vec3 offset;    // Added in world space, after the object's pose.
};

// A pixel, for `Shade`. Colours are sRGB, as they are everywhere else.
struct Surface {
    // To be changed.
    vec3 color;     // Material x tint x vertex x texture.
    float alpha;
    vec3 normal;    // In the world.
    float roughness;
    float metal;
    vec3 emission;
    float occlusion;
    // To be read.
    vec2 uv;        // After the tiling.
    vec3 position;  // In the world.
    vec3 local;     // In the object's space: patterns made from it stick to the object.
    vec3 localNormal;
    vec3 toEye;
    vec4 tint;      // The colour without the texture.
    vec4 custom;
};

float Saturate(float x) { return clamp(x, 0.0, 1.0); }

vec3 ToLinear(vec3 c) { return c * (c * (c * 0.305306011 + 0.682171111) + 0.012522878); }

vec3 ToSrgb(vec3 c) {
    vec3 root = sqrt(max(c, 0.0));
    vec3 fourth = sqrt(root);
    return max(0.585122381 * root + 0.783140355 * fourth - 0.368262736 * sqrt(fourth), 0.0);
}

// Four octaves of smooth noise in 0..1 from one look-up: features 1, 1/2, 1/4 and 1/8 across.
// It repeats every 8 units.
vec4 Noise(vec2 p) { return texture(uNoise, p * 0.125); }

// The octaves summed, still around 0.5.
float Clouds(vec2 p) { return dot(Noise(p), vec4(0.53, 0.27, 0.13, 0.07)); }

// A different number in 0..1 for each cell.
float Hash(vec2 cell) {
    vec3 p = fract(cell.xyx * 0.1031);
    p += dot(p, p.yzx + 33.33);
    return fract((p.x + p.y) * p.z);
}

#ifdef FRAGMENT
// 0 below zero and 1 above, with an edge one pixel wide.
float Edge(float x) { return Saturate(x / max(fwidth(x), 1e-7) + 0.5); }

// The object-space position on the plane that the surface faces most: a uv for any mesh.
vec2 Planar(Surface s) {
    vec3 n = abs(s.localNormal);
    return n.y >= max(n.x, n.z) ? s.local.xz : n.x > n.z ? s.local.zy : s.local.xy;
}

// Tilts the normal as if the surface were raised by `height`, in world units.
void Bump(inout Surface s, float height) {
    vec3 alongX = dFdx(s.position), alongY = dFdy(s.position);
    vec3 acrossX = cross(alongY, s.normal), acrossY = cross(s.normal, alongX);
    float area = dot(alongX, acrossX);
    vec3 slope = dFdx(height) * acrossX + dFdy(height) * acrossY;
    s.normal = normalize(s.normal - slope * (sign(area) / max(abs(area), 1e-20)));
}
#endif

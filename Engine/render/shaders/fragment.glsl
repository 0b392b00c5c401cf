in vec3 vPosition, vNormal, vLocal, vLocalNormal;
in vec2 vUv;
in vec4 vColor;
in float vOcclusion;
flat in vec4 vCustom;

uniform float _Cutoff, _Roughness, _Metal;
uniform vec4 _Emission;

out vec4 oColor;

void main() {
#if !defined(DEPTH_ONLY) || defined(CUT_OUT)
    vec4 base = vColor;
#ifdef TEXTURED
    base *= texture(_Texture, vUv, -0.35);
#endif
    vec3 normal = vNormal * inversesqrt(max(dot(vNormal, vNormal), 1e-12));
    normal *= gl_FrontFacing ? 1.0 : -1.0;
    vec3 toEye = normalize(uEye.xyz - vPosition * uEye.w);
    Surface s = Surface(base.rgb, base.a, normal, _Roughness, _Metal, _Emission.rgb, vOcclusion, vUv,
                        vPosition, vLocal, vLocalNormal, toEye, vColor, vCustom);
    Shade(s);
#ifdef CUT_OUT
    if (s.alpha < _Cutoff) discard;
#endif
#ifdef BLENDED
    float alpha = Saturate(s.alpha);
#else
    float alpha = 1.0;
#endif

#if defined(LIT) && !defined(DEPTH_ONLY)
    vec3 scattered, mirrored;
    Illuminate(s, scattered, mirrored);
    scattered += ToLinear(s.emission);
#ifdef BLENDED
    // Clear glass still shines, but a surface that fades away takes its highlights with it.
    vec3 color = ToSrgb(RollOff(scattered + mirrored)) * alpha +
                 RollOff(mirrored * 1.5) * ((1.0 - alpha) * Saturate(alpha * 8.0));
#else
    vec3 color = ToSrgb(RollOff(scattered + mirrored));
#endif
#else
    vec3 color = s.color * alpha;
#endif

#ifdef MULTIPLIED
    oColor = vec4(color + (1.0 - alpha), 1.0);
#else
    vec2 fromCentre = gl_FragCoord.xy * uScreen.xy * 2.0 - 1.0;
    color *= 1.0 - uScreen.z * 0.5 * dot(fromCentre, fromCentre);
    float dither = fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715))));
    oColor = vec4(color + (dither - 0.5) * 0.98 * uScreen.w * alpha, alpha);
#endif
#endif
}

// Soft daylight in a studio: one key, an ambient from below to above, and a room to reflect.

uniform sampler2D uMoments;
uniform sampler2D uContact;
in vec3 vInShadowMap;

// x: how much of the key arrives. y: how much of the ambient.
vec2 Visibility() {
#ifdef SHADOWED
    vec3 p = vInShadowMap;
    vec2 border = min(p.xy, 1.0 - p.xy);
    float inside = Saturate(min(border.x, border.y) * 30.0);
    float depth = Saturate(p.z);

    // Chebyshev's bound on the share of the blurred area that is no nearer to the light.
    float unwarp = exp(-30.0 * depth);
    vec2 moments = textureLod(uMoments, p.xy, 0.0).xy * vec2(unwarp, unwarp * unwarp);
    float variance = max(moments.y - moments.x * moments.x, 1e-4);
    float behind = max(1.0 - moments.x, 0.0);
    float lit = smoothstep(0.03, 1.0, variance / (variance + behind * behind));

    float buried = max(depth - textureLod(uContact, p.xy, 0.0).x, 0.0) * uShadow.w;
    return 1.0 - inside * uShadow.xz * vec2(1.0 - lit, buried / (buried + 1.0));
#else
    return vec2(1.0);
#endif
}

// A large soft box where the key is. It spreads and dims as the surface roughens.
float SoftBox(vec3 ray, float blur) {
    float facing = dot(ray, uToLight.xyz);
    vec2 across = vec2(dot(ray, uLightRight.xyz), dot(ray, uLightUp.xyz)) / max(facing, 0.01);
    vec2 outside = max(abs(across) - vec2(0.17, 0.12), 0.0);
    float falloff = 1.0 / (1.0 + dot(outside, outside) / (blur * blur));
    return falloff * falloff * 0.95 / ((0.17 + blur) * (0.17 + blur)) * Saturate(facing * 4.0);
}

// The rest of the room: a bright ceiling and wall, a dark skirting, a warm floor.
vec3 Room(vec3 ray, float blur) {
    float height = dot(ray, uUp.xyz);
    float side = dot(ray, uLightRight.xyz);
    vec3 room = mix((uAmbientBelow.rgb + uAmbientAbove.rgb) * 0.62, uAmbientAbove.rgb + uKey.rgb * 0.33, smoothstep(-blur, blur + 0.5, height));
    float skirting = (height - 0.12) / (0.16 + blur);
    float window = (side - 0.62) / (0.14 + blur);
    room *= 1.0 - 0.7 / (1.0 + skirting * skirting + 2.0 * blur);
    room *= 1.0 + 0.3 * dot(ray, uToLight.xyz) + 0.75 / (1.0 + window * window + 4.0 * blur);
    return room;
}

// The light that the surface scatters, and the light that it mirrors, in linear colour.
void Illuminate(Surface s, out vec3 scattered, out vec3 mirrored) {
    vec3 albedo = ToLinear(s.color);
    vec2 visible = Visibility();
    float open = s.occlusion * visible.y;

    // The key wraps a little past the terminator, as light from a wide window does.
    float facing = Saturate((dot(s.normal, uToLight.xyz) + 0.12) / 1.12);
    vec3 ambient = mix(uAmbientBelow.rgb, uAmbientAbove.rgb, dot(s.normal, uUp.xyz) * 0.5 + 0.5);
    // A little fill from where the player sits keeps upright faces from going grey.
    ambient += 0.14 * Saturate(dot(s.normal, s.toEye)) * (1.0 - facing) * (1.0 - Saturate(dot(s.normal, uUp.xyz)));
    vec3 direct = uKey.rgb * (facing * visible.x * mix(s.occlusion, 1.0, 0.5));

    scattered = albedo * (ambient * open + direct) * (0.975 - 0.85 * s.metal);

#ifdef MATTE
    mirrored = 0.025 * (ambient * open + direct);
#else
    float grazing = 1.0 - Saturate(dot(s.normal, s.toEye));
    grazing *= grazing;
    grazing *= grazing * (1.0 - s.roughness) * (1.0 - s.roughness);
    vec3 reflectance = mix(mix(vec3(0.035), albedo, s.metal), vec3(1.0), grazing * 0.7);

    vec3 ray = reflect(-s.toEye, s.normal);
    float blur = 0.03 + 1.1 * s.roughness * s.roughness;
    // Metal would mirror the box at full strength and burn out.
    float box = SoftBox(ray, blur) * visible.x * s.occlusion * (1.35 - 1.05 * s.metal);
    mirrored = reflectance * (Room(ray, blur) * open * (0.6 + 0.4 * max(s.metal, grazing)) + uKey.rgb * box);
#endif
}

// Rolls highlights off above 0.8 and leaves the rest alone.
vec3 RollOff(vec3 c) {
    vec3 over = max(c - 0.8, 0.0);
    return min(c, 0.8) + 0.2 * over * inversesqrt(over * over + 0.04);
}

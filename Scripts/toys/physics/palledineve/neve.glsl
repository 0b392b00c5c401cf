// Packed snow: crumbly, blue rather than grey in the shade, with here and there a crystal that
// catches the light. Other paints stay plain.
void Shade(inout Surface s) {
    float neve = smoothstep(0.6, 0.9, s.color.b);
    // The grain is of one size in the world, whatever the size of the ball.
    vec2 p = Planar(s) * (s.custom.x > 0.0 ? s.custom.x : 1.0) * 9.0;
    vec4 grana = Noise(p);
    vec4 fine = Noise(p * 2.9 + 0.31);
    s.normal = normalize(s.normal + ((grana.wzy - 0.5) * 0.5 + (fine.xyz - 0.5) * 0.35) * neve);
    float cristallo = smoothstep(0.8, 0.92, fine.w) * smoothstep(0.45, 0.7, grana.x);
    s.emission = (vec3(0.13, 0.18, 0.27) + vec3(0.7, 0.72, 0.75) * cristallo) * neve;
    s.occlusion *= mix(1.0, 0.8 + 0.4 * grana.y, neve);
}

// Marks what lies well clear of the sheet in the sprite.
void Shade(inout Surface s) {
    s.color = s.tint.rgb;
    s.alpha = step(textureLod(_Texture, s.uv, 2.5).a, 0.004);
}

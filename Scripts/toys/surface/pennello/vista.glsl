// The view behind the glass, unlit, as the day outside is far brighter than the room.

void Shade(inout Surface s) {
    s.color = texture(_Texture, s.uv).rgb;
}

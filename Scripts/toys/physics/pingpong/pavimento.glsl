// Sports flooring: a faint, even mottle, as of a poured surface.
void Shade(inout Surface s) {
    s.color *= 0.98 + 0.04 * Clouds(s.local.xz * 1.5);
}

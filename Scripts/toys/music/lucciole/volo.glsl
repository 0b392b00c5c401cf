// Lets each firefly hover, turn and breathe in its own time, which comes from where it is.
// custom.x is how far the part folds as the wings beat, and custom.y how far it dims in a breath.
void Displace(inout Point p) {
    float own = Hash(floor(p.origin.xy * 7.0 + 0.3) + 900.0);
    float time = uTime * (0.8 + 0.4 * own) + own * 100.0;

    p.position.x *= 1.0 - p.custom.x * (0.5 + 0.5 * sin(time * 9.0));
    float turn = 1.5 * (fract(own * 17.0) - 0.5) + 0.25 * sin(time * 0.5);
    p.position.xy = mat2(cos(turn), sin(turn), -sin(turn), cos(turn)) * p.position.xy;
    p.offset.xy = vec2(0.0, -0.35) + 0.22 * vec2(sin(time * 0.7), sin(time * 1.1));
    p.color.a *= 1.0 - p.custom.y * (0.5 + 0.5 * sin(time * 1.3));
}

// fragment
void Shade(inout Surface s) {}

// The travelling wind, worked out for each plant where it is drawn, so that a still lawn costs the
// processor nothing while it sways. It follows the controller's `curvaVento`, whose keys are each
// a turning point, so that between two of them it eases in and out.
uniform vec4 _Vento;   // Strength, phase per second, the second at which it began, and half the
                       // angle between the blade's two farthest leans, in radians.
uniform vec4 _Tempi;   // The phases of the curve's keys 1 to 4; key 0 is at 0 and key 4 closes the loop.
uniform vec4 _Valori;  // The values of keys 0 to 3; key 4 takes that of key 0.

float Soffio(float fase) {
    float t = mod(fase, _Tempi.w);
    vec4 da = vec4(0.0, _Tempi.xyz), a = _Tempi;
    vec4 dal = _Valori, al = vec4(_Valori.yzw, _Valori.x);
    int i = t < a.x ? 0 : t < a.y ? 1 : t < a.z ? 2 : 3;
    return mix(dal[i], al[i], smoothstep(da[i], a[i], t));
}

// How much further the wind turns a plant about the world's z, for a plant at `posto` (its phase
// across the lawn) whose blade the finger already leans by `tocco`; the two together stay between
// the farthest leans.
float Piega(float posto, float tocco) {
    float vento = Soffio(posto + (uTime - _Vento.z) * _Vento.y) * _Vento.x;
    return clamp(tocco + _Vento.w * vento, -_Vento.w, _Vento.w) - clamp(tocco, -_Vento.w, _Vento.w);
}

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in float aOcclusion;
layout(location = 5) in mat3x4 iRows;
layout(location = 8) in vec4 iTint;
layout(location = 9) in vec4 iUv;
layout(location = 10) in vec4 iCustom;

out vec3 vPosition, vNormal, vLocal, vLocalNormal;
out vec2 vUv;
out vec4 vColor;
out float vOcclusion;
out vec3 vInShadowMap;
flat out vec4 vCustom;

void main() {
    vec3 origin = vec3(iRows[0].w, iRows[1].w, iRows[2].w);
    Point p = Point(aPosition, aNormal, aUv, aColor, iCustom, origin, vec3(0.0));
    Displace(p);

    // The cofactors carry normals correctly through any scale, zero included.
    vec3 x = iRows[0].xyz, y = iRows[1].xyz, z = iRows[2].xyz;
    mat3 cofactors = mat3(cross(y, z), cross(z, x), cross(x, y));
    vec3 normal = p.normal * cofactors * (dot(x, cofactors[0]) < 0.0 ? -1.0 : 1.0);

    vPosition = vec4(p.position, 1.0) * iRows + p.offset;
    vNormal = normal * inversesqrt(max(dot(normal, normal), 1e-30));
    vInShadowMap = (uShadowMatrix * vec4(vPosition + vNormal * uShadow.y, 1.0)).xyz;
    vLocal = aPosition;
    vLocalNormal = aNormal;
    vUv = (p.uv * iUv.xy + iUv.zw) * _Tiling.xy + _Tiling.zw;
    vColor = p.color * iTint;
    vOcclusion = aOcclusion;
    vCustom = p.custom;
    gl_Position = uViewProjection * vec4(vPosition, 1.0);
}

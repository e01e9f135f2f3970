#pragma once

namespace platform::sdl::shaders {

// Attribute locations shared by every program and mesh layout.
enum Attribute : unsigned {
    kPosition = 0,
    kNormal = 1,
    kUv = 2,
    kColour = 3,
    kWorld = 4,      // four columns: 4..7
    kUvTransform = 8,  // per instance: scale xy, offset zw
};

// Lit, fogged meshes, one instance per object: world matrix, colour and texture transform per instance.
inline constexpr const char* kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColour;
layout(location = 4) in mat4 aWorld;
layout(location = 8) in vec4 aUvTransform;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColour;
out float vDistance;
void main() {
    vec4 world = aWorld * vec4(aPosition, 1.0);
    vNormal = transpose(inverse(mat3(aWorld))) * aNormal;
    vec2 uv = aUv * aUvTransform.xy + aUvTransform.zw;
    // Mesh v runs up, picture rows run down.
    vUv = vec2(uv.x, 1.0 - uv.y);
    vColour = aColour;
    vDistance = length(world.xyz - uCameraPosition);
    gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* kMeshFragment = R"(#version 300 es
precision mediump float;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColour;
in float vDistance;
uniform sampler2D uTexture;
uniform int uTextured;  // untextured meshes skip the sample: shading dominates on software rasterisers
uniform vec3 uSunDirection;
uniform vec3 uSunColour;
uniform vec3 uAmbient;
uniform vec4 uFog;  // enabled, start, end, unused
uniform vec3 uFogColour;
out vec4 fragColour;
void main() {
    vec4 albedo = uTextured == 1 ? texture(uTexture, vUv) * vColour : vColour;
    float diffuse = max(dot(normalize(vNormal), -uSunDirection), 0.0);
    vec3 colour = albedo.rgb * (uAmbient + uSunColour * diffuse);
    if (uFog.x > 0.5) {
        float visible = clamp((uFog.z - vDistance) / max(uFog.z - uFog.y, 0.0001), 0.0, 1.0);
        colour = mix(uFogColour, colour, visible);
    }
    fragColour = vec4(colour, albedo.a);
}
)";

// The sky behind everything: a full-screen triangle at the far plane coloured by the view ray's
// elevation, drawn after opaque meshes so only the pixels they leave uncovered are shaded.
inline constexpr const char* kSkyVertex = R"(#version 300 es
out vec2 vClip;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vClip = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

inline constexpr const char* kSkyFragment = R"(#version 300 es
precision highp float;
in vec2 vClip;
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform int uTextured;
uniform sampler2D uTexture;
out vec4 fragColour;
void main() {
    vec4 far = uInverseViewProjection * vec4(vClip, 1.0, 1.0);
    vec3 ray = normalize(far.xyz / far.w - uCameraPosition);
    if (uTextured == 1) {
        float u = atan(ray.x, ray.z) / 6.2831853 + 0.5;
        float v = acos(clamp(ray.y, -1.0, 1.0)) / 3.1415927;
        fragColour = vec4(texture(uTexture, vec2(u, v)).rgb, 1.0);
        return;
    }
    float up = clamp(ray.y, 0.0, 1.0);
    fragColour = vec4(mix(uHorizon, uTop, sqrt(up)), 1.0);
}
)";

// UI quads and glyphs; positions are mapped by uTransform (pixels to clip, or world to clip for 3D labels).
inline constexpr const char* kUiVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColour;
uniform mat4 uTransform;
out vec2 vUv;
out vec4 vColour;
void main() {
    vUv = aUv;
    vColour = aColour;
    gl_Position = uTransform * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* kUiFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColour;
uniform sampler2D uTexture;
uniform int uCoverage;  // 1: the texture is a glyph atlas holding coverage in red
out vec4 fragColour;
void main() {
    vec4 t = texture(uTexture, vUv);
    fragColour = uCoverage == 1 ? vec4(vColour.rgb, vColour.a * t.r) : t * vColour;
}
)";

}  // namespace platform::sdl::shaders

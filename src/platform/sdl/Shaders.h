#pragma once

namespace platform::sdl::shaders {

// Attribute locations shared by every program and mesh layout.
enum Attribute : unsigned {
    kPosition = 0,
    kNormal = 1,
    kUv = 2,
    kColour = 3,
    kWorld = 4,  // four columns: 4..7
    kUvTransform = 8,  // per instance: scale xy, offset zw
};

// Lit, fogged meshes, one instance per object: world matrix, colour and texture transform per instance.
// Light and fog are worked out per vertex: on software rasterisers the fragment stage costs most, and
// the game's flat-faced primitives look the same either way.
inline constexpr const char* kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColour;
layout(location = 4) in mat4 aWorld;
layout(location = 8) in vec4 aUvTransform;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uSunDirection;
uniform vec3 uSunColour;
uniform vec3 uAmbient;
uniform vec4 uFog;  // enabled, start, end, unused
uniform vec3 uFogColour;
out vec2 vUv;
out vec4 vScale;  // lit and fog-faded colour, alpha
out vec3 vFog;    // the fog colour's share
out vec4 vColour; // both summed, for untextured meshes: one value fewer to interpolate per pixel
void main() {
    vec4 world = aWorld * vec4(aPosition, 1.0);
    vec3 normal = normalize(transpose(inverse(mat3(aWorld))) * aNormal);
    float diffuse = max(dot(normal, -uSunDirection), 0.0);
    float visible = 1.0;
    if (uFog.x > 0.5) {
        float distance = length(world.xyz - uCameraPosition);
        visible = clamp((uFog.z - distance) / max(uFog.z - uFog.y, 0.0001), 0.0, 1.0);
    }
    vScale = vec4(aColour.rgb * (uAmbient + uSunColour * diffuse) * visible, aColour.a);
    vFog = uFogColour * (1.0 - visible);
    vColour = vec4(vScale.rgb + vFog, vScale.a);
    vec2 uv = aUv * aUvTransform.xy + aUvTransform.zw;
    // Mesh v runs up, picture rows run down.
    vUv = vec2(uv.x, 1.0 - uv.y);
    gl_Position = uViewProjection * world;
}
)";

// Untextured and textured meshes have programs of their own: a software rasteriser runs both sides
// of a branch, so a texture lookup behind a condition would still cost every pixel.
inline constexpr const char* kMeshFragment = R"(#version 300 es
precision mediump float;
in vec4 vColour;
out vec4 fragColour;
void main() {
    fragColour = vColour;
}
)";

inline constexpr const char* kMeshTexturedFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vScale;
in vec3 vFog;
uniform sampler2D uTexture;
out vec4 fragColour;
void main() {
    vec4 albedo = texture(uTexture, vUv);
    fragColour = vec4(albedo.rgb * vScale.rgb + vFog, albedo.a * vScale.a);
}
)";

// The sky behind everything, drawn after opaque meshes at the far plane so only the pixels they leave
// uncovered are shaded. The gradient follows the view ray's elevation; it is worked out at the
// vertices of a grid of kSkyColumns x kSkyRows cells, so each pixel only blends two colours. The grid
// is as coarse as the gradient allows: a software rasteriser shades every pixel block that a cell's
// edge crosses once for each side: an 8 x 48 grid cost the busy benchmark frame 9% more work.
// Two columns follow the elevation falling off to the sides, 24 rows its curve. A sky picture needs
// its lookup per pixel and has a program of its own.
inline constexpr int kSkyColumns = 2;
inline constexpr int kSkyRows = 24;

inline constexpr const char* kSkyVertex = R"(#version 300 es
uniform ivec2 uGrid;  // columns, rows
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uTop;
uniform vec3 uHorizon;
out vec3 vRay;
out vec3 vColour;
void main() {
    // Two triangles per cell, corners in the order (0,0) (1,0) (1,1) (0,0) (1,1) (0,1).
    int cell = gl_VertexID / 6;
    int corner = gl_VertexID - cell * 6;
    ivec2 offset = ivec2(corner == 1 || corner == 2 || corner == 4 ? 1 : 0, corner == 2 || corner >= 4 ? 1 : 0);
    ivec2 grid = ivec2(cell - (cell / uGrid.x) * uGrid.x, cell / uGrid.x) + offset;
    vec2 clip = vec2(grid) / vec2(uGrid) * 2.0 - 1.0;
    vec4 far = uInverseViewProjection * vec4(clip, 1.0, 1.0);
    vRay = far.xyz / far.w - uCameraPosition;
    float up = clamp(normalize(vRay).y, 0.0, 1.0);
    vColour = mix(uHorizon, uTop, sqrt(up));
    gl_Position = vec4(clip, 1.0, 1.0);
}
)";

inline constexpr const char* kSkyFragment = R"(#version 300 es
precision mediump float;
in vec3 vRay;
in vec3 vColour;
out vec4 fragColour;
void main() {
    fragColour = vec4(vColour, 1.0);
}
)";

inline constexpr const char* kSkyPictureFragment = R"(#version 300 es
precision highp float;
in vec3 vRay;
in vec3 vColour;
uniform sampler2D uTexture;
out vec4 fragColour;
void main() {
    vec3 ray = normalize(vRay);
    float u = atan(ray.x, ray.z) / 6.2831853 + 0.5;
    float v = acos(clamp(ray.y, -1.0, 1.0)) / 3.1415927;
    fragColour = vec4(texture(uTexture, vec2(u, v)).rgb, 1.0);
}
)";

// UI quads and glyphs; positions are mapped by uTransform (pixels to clip, or world to clip for 3D labels).
// Pictures, glyphs and plain colours all sample one texture: the font atlas is white with coverage as
// alpha and holds a solid block for plain colours, so every UI pixel costs one lookup.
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
uniform sampler2D uPicture;
out vec4 fragColour;
void main() {
    fragColour = texture(uPicture, vUv) * vColour;
}
)";

}  // namespace platform::sdl::shaders

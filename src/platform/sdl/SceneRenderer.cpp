/*
 * Renders a 3D draw list for one camera. DrawCamera clears, lets the occluders write, then runs
 * CollectBatches twice, opaque first, to fill the shared instances_ and batches_. DrawMeshes
 * uploads all instances at once and draws the opaque batches, the sky and the transparent batches
 * in that order. Shader programs for textures and sky pictures are built on first use, with the
 * plain programs as fallback.
 */
#include "platform/sdl/SceneRenderer.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <glm/gtc/matrix_inverse.hpp>

#include "platform/sdl/Shaders.h"

namespace platform::sdl {

namespace {

glm::vec3 Rgb(const engine::Color& c) { return {c.r, c.g, c.b}; }

// Packs an item into the layout the instance buffer holds. The material's colour is multiplied by
// the item's tint per channel, so alpha 0.5 with tint alpha 0.5 gives 0.25.
MeshInstance InstanceOf(const engine::DrawItem& item) {
    MeshInstance instance;
    std::memcpy(instance.world, &item.world[0][0], sizeof(instance.world));
    const engine::Material& m = *item.material;
    const engine::Color& t = item.tint;
    const float colour[4] = {m.color.r * t.r, m.color.g * t.g, m.color.b * t.b, m.color.a * t.a};
    std::memcpy(instance.colour, colour, sizeof(colour));
    const float uv[4] = {m.mainTextureScale.x, m.mainTextureScale.y, m.mainTextureOffset.x, m.mainTextureOffset.y};
    std::memcpy(instance.uvTransform, uv, sizeof(uv));
    return instance;
}

}  // namespace

std::unique_ptr<SceneRenderer> SceneRenderer::Create(const GlApi& gl, TextureCache& textures) {
    std::unique_ptr<SceneRenderer> r(new SceneRenderer(gl, textures));
    r->mesh_ = ShaderProgram::Create(gl, "mesh", shaders::kMeshVertex, shaders::kMeshFragment, {});
    r->sky_ = ShaderProgram::Create(gl, "sky", shaders::kSkyVertex, shaders::kSkyFragment, {});
    // Returning here destroys the half-made renderer; its buffer and vertex array names are still
    // 0, which GL ignores on deletion.
    if (!r->mesh_ || !r->sky_) return nullptr;
    for (size_t kind = 0; kind < engine::kPrimitiveMeshCount; ++kind) {
        r->meshes_[kind] =
            std::make_unique<GpuMesh>(gl, engine::Mesh::Primitive(static_cast<engine::PrimitiveMesh>(kind)));
    }
    gl.GenBuffers(1, &r->instanceBuffer_);
    gl.GenVertexArrays(1, &r->emptyVertexArray_);
    return r;
}

SceneRenderer::~SceneRenderer() {
    gl_.DeleteBuffers(1, &instanceBuffer_);
    gl_.DeleteVertexArrays(1, &emptyVertexArray_);
}

int SceneRenderer::TakeDrawCalls() { return std::exchange(drawCalls_, 0); }

const ShaderProgram* SceneRenderer::SkyProgram(bool pictured) {
    if (!pictured) return sky_.get();
    // Made on first use: few scenes have a sky picture, and every program costs start-up time.
    if (!skyPicture_ && !skyPictureFailed_) {
        skyPicture_ = ShaderProgram::Create(gl_, "sky picture", shaders::kSkyVertex, shaders::kSkyPictureFragment, {});
        // Remembers a failed build, so it is not tried again for every sky drawn.
        skyPictureFailed_ = !skyPicture_;
    }
    return skyPicture_ ? skyPicture_.get() : sky_.get();
}

void SceneRenderer::DrawSky(const engine::Scene3dEnvironment& env, const engine::DrawCamera& camera) {
    gl_.Enable(GL_DEPTH_TEST);
    // Less-or-equal lets fragments at the cleared depth of 1.0 pass, which a strict less would
    // reject.
    gl_.DepthFunc(GL_LEQUAL);
    gl_.DepthMask(GL_FALSE);
    gl_.Disable(GL_BLEND);
    gl_.Disable(GL_CULL_FACE);
    const ShaderProgram& sky = *SkyProgram(env.skyTexture != nullptr);
    sky.Use();
    sky.Set(sky.Location("uGrid"), glm::ivec2(shaders::kSkyColumns, shaders::kSkyRows));
    sky.Set(sky.Location("uInverseViewProjection"), glm::inverse(camera.projection * camera.view));
    sky.Set(sky.Location("uCameraPosition"), camera.position);
    sky.Set(sky.Location("uTop"), Rgb(env.skyTop));
    sky.Set(sky.Location("uHorizon"), Rgb(env.skyHorizon));
    sky.Set(sky.Location("uTexture"), 0);
    gl_.ActiveTexture(GL_TEXTURE0);
    gl_.BindTexture(GL_TEXTURE_2D, textures_.Get(env.skyTexture, TextureCache::Wrap::Repeat));
    // The draw feeds no vertex attributes, yet core GL needs some vertex array bound. The count
    // below is two triangles, six vertices, per grid cell.
    gl_.BindVertexArray(emptyVertexArray_);
    gl_.DrawArrays(GL_TRIANGLES, 0, shaders::kSkyColumns * shaders::kSkyRows * 6);
    gl_.BindVertexArray(0);
    ++drawCalls_;
}

void SceneRenderer::CollectBatches(const engine::Scene3dDrawList& list, const engine::DrawCamera& camera,
                                   bool transparent) {
    order_.clear();
    // Indexed by item, not by place in order_, so the sort can look keys up by the indices it
    // moves.
    keys_.assign(list.items.size(), 0.0f);
    for (size_t i = 0; i < list.items.size(); ++i) {
        if (list.items[i].material->transparent != transparent) continue;
        order_.push_back(i);
        // Measures to the item's origin, the translation column of its matrix, not to its nearest
        // surface.
        if (transparent) keys_[i] = glm::length(glm::vec3(list.items[i].world[3]) - camera.position);
    }
    if (transparent) {
        // By the materials' order, then far to near, so nearer glass blends over what lies behind it.
        std::stable_sort(order_.begin(), order_.end(), [&](size_t a, size_t b) {
            const int x = list.items[a].material->sortOrder, y = list.items[b].material->sortOrder;
            if (x != y) return x < y;
            return keys_[a] > keys_[b];
        });
    } else {
        // Order among textures has no meaning here; sorting only brings equal mesh and texture
        // pairs together so that they share a batch.
        std::stable_sort(order_.begin(), order_.end(), [&](size_t a, size_t b) {
            const engine::DrawItem& x = list.items[a];
            const engine::DrawItem& y = list.items[b];
            if (x.mesh != y.mesh) return x.mesh < y.mesh;
            return x.material->mainTexture.get() < y.material->mainTexture.get();
        });
    }
    const size_t passStart = batches_.size();  // the opaque and transparent passes never share a batch
    for (size_t index : order_) {
        const engine::DrawItem& item = list.items[index];
        // Batches compare GL names, so different materials can share one when their textures
        // resolve to the same name.
        const GLuint texture = textures_.Get(item.material->mainTexture, TextureCache::Wrap::Repeat);
        // Only neighbours in the sorted order merge, which keeps the transparent order intact.
        // Three cubes then two spheres with one texture give a cube batch with first 0, count 3
        // and a sphere batch with first 3, count 2.
        if (batches_.size() == passStart || batches_.back().mesh != item.mesh || batches_.back().texture != texture ||
            batches_.back().first + batches_.back().count != instances_.size()) {
            batches_.push_back({item.mesh, texture, instances_.size(), 0});
        }
        instances_.push_back(InstanceOf(item));
        ++batches_.back().count;
    }
}

const ShaderProgram* SceneRenderer::MeshProgram(bool textured) {
    if (!textured) return mesh_.get();
    // Made on first use, like the sky picture program: only textured materials need it.
    if (!texturedMesh_ && !texturedMeshFailed_) {
        texturedMesh_ =
            ShaderProgram::Create(gl_, "textured mesh", shaders::kMeshVertex, shaders::kMeshTexturedFragment, {});
        texturedMeshFailed_ = !texturedMesh_;
    }
    // If the textured program did not build, meshes are still drawn with the plain one.
    return texturedMesh_ ? texturedMesh_.get() : mesh_.get();
}

void SceneRenderer::UseMeshProgram(const ShaderProgram& program, const engine::Scene3dEnvironment& env,
                                   const engine::DrawCamera& camera) {
    program.Use();
    // Uniform values belong to a program, so a switch has to set them all again.
    program.Set(program.Location("uViewProjection"), camera.projection * camera.view);
    program.Set(program.Location("uCameraPosition"), camera.position);
    program.Set(program.Location("uSunDirection"), env.sunDirection);
    program.Set(program.Location("uSunColour"), Rgb(env.sunColor) * env.sunIntensity);
    program.Set(program.Location("uAmbient"), Rgb(env.ambient));
    // The first component switches fog on or off; the next two are its start and end.
    program.Set(program.Location("uFog"), glm::vec4(env.fog ? 1.0f : 0.0f, env.fogStart, env.fogEnd, 0.0f));
    program.Set(program.Location("uFogColour"), Rgb(env.fogColor));
    program.Set(program.Location("uTexture"), 0);
    gl_.ActiveTexture(GL_TEXTURE0);

    gl_.Enable(GL_DEPTH_TEST);
    gl_.DepthFunc(GL_LEQUAL);
    gl_.Enable(GL_CULL_FACE);
    gl_.CullFace(GL_BACK);
    gl_.FrontFace(GL_CCW);
}

void SceneRenderer::DrawBatches(const engine::Scene3dEnvironment& env, const engine::DrawCamera& camera, size_t first,
                                size_t last) {
    // Starting from none makes each pass run UseMeshProgram, which the transparent pass relies on:
    // DrawSky has by then changed the program and turned face culling off.
    const ShaderProgram* current = nullptr;
    for (size_t b = first; b < last; ++b) {
        const Batch& batch = batches_[b];
        const GpuMesh* mesh = meshes_[static_cast<size_t>(batch.mesh)].get();
        if (mesh == nullptr) continue;
        // The white texture marks a batch as untextured, so it takes the plain program.
        const ShaderProgram* program = MeshProgram(batch.texture != textures_.white());
        if (program != current) {
            UseMeshProgram(*program, env, camera);
            current = program;
        }
        gl_.BindTexture(GL_TEXTURE_2D, batch.texture);
        // Turns an instance index into bytes: a MeshInstance is 24 floats, 96 bytes, so first 3
        // starts at 288.
        mesh->DrawInstanced(instanceBuffer_, batch.first * sizeof(MeshInstance), batch.count);
        ++drawCalls_;
    }
}

void SceneRenderer::DrawCamera(const engine::Scene3dDrawList& list, const engine::DrawCamera& camera,
                               const DepthOccluders& occluders) {
    const engine::Scene3dEnvironment& env = list.environment;
    switch (camera.clearFlags) {
        case engine::CameraClear::Skybox:
            // Clearing obeys the depth mask, so writing must be on or the old depth would stay.
            // Colour is left alone, as the sky is painted later.
            gl_.DepthMask(GL_TRUE);
            gl_.Clear(GL_DEPTH_BUFFER_BIT);
            break;
        case engine::CameraClear::SolidColor:
            gl_.ClearColor(camera.backgroundColor.r, camera.backgroundColor.g, camera.backgroundColor.b, 1.0f);
            gl_.DepthMask(GL_TRUE);
            gl_.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case engine::CameraClear::Depth:
            gl_.DepthMask(GL_TRUE);
            gl_.Clear(GL_DEPTH_BUFFER_BIT);
            break;
        case engine::CameraClear::Nothing: break;
    }
    occluders.WriteNear(gl_);

    // Emptied once per camera, not per pass, because both passes append to the same lists.
    instances_.clear();
    batches_.clear();
    CollectBatches(list, camera, false);
    // Batches before this index are opaque, those from it on transparent.
    const size_t firstTransparent = batches_.size();
    CollectBatches(list, camera, true);
    // Without instances there is nothing to upload, but a skybox camera still needs its sky.
    if (!instances_.empty()) DrawMeshes(env, camera, firstTransparent);
    else if (camera.clearFlags == engine::CameraClear::Skybox) DrawSky(env, camera);
}

void SceneRenderer::DrawMeshes(const engine::Scene3dEnvironment& env, const engine::DrawCamera& camera,
                               size_t firstTransparent) {
    // One upload serves both passes; batches find their part by offset.
    gl_.BindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(MeshInstance)),
                   instances_.data(), GL_STREAM_DRAW);

    gl_.DepthMask(GL_TRUE);
    gl_.Disable(GL_BLEND);
    DrawBatches(env, camera, 0, firstTransparent);
    // After the opaque meshes, so the depth test can skip sky they cover, and before the
    // transparent ones, which write no depth and would be painted over.
    if (camera.clearFlags == engine::CameraClear::Skybox) DrawSky(env, camera);

    gl_.Enable(GL_BLEND);
    // Alpha uses a source factor of one, so the target's coverage adds up: 0.5 over an opaque 1
    // gives 0.5 + 0.5 = 1, where the colour factors would give 0.75.
    gl_.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent meshes are still tested against opaque depth but do not hide one another.
    gl_.DepthMask(GL_FALSE);
    DrawBatches(env, camera, firstTransparent, batches_.size());
    gl_.DepthMask(GL_TRUE);
    gl_.Disable(GL_BLEND);
}

}  // namespace platform::sdl

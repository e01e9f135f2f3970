#include "platform/sdl/UiRenderer.h"

#include <algorithm>
#include <cstddef>
#include <glm/common.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <utility>

#include "engine/scene3d/Scene3dDrawList.h"
#include "platform/sdl/FillGeometry.h"
#include "platform/sdl/Shaders.h"

namespace platform::sdl {

namespace {

const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

FillOrigin RadialOrigin(int origin) {
    switch (origin) {
        case 1: return FillOrigin::Right;
        case 2: return FillOrigin::Top;
        case 3: return FillOrigin::Left;
        default: return FillOrigin::Bottom;
    }
}

}  // namespace

TextStyle StyleFor(engine::TextAnchor anchor, float fontSize, bool wrap) {
    const int index = static_cast<int>(anchor);
    TextStyle style;
    style.fontSize = fontSize;
    style.wrap = wrap;
    style.horizontal = static_cast<HorizontalAlign>(index % 3);
    style.vertical = static_cast<VerticalAlign>(index / 3);
    return style;
}

std::unique_ptr<UiRenderer> UiRenderer::Create(const GlApi& gl, TextureCache& textures, const FontAtlas& font) {
    std::unique_ptr<UiRenderer> r(new UiRenderer(gl, textures, font));
    r->program_ = ShaderProgram::Create(gl, "ui", shaders::kUiVertex, shaders::kUiFragment, {});
    if (!r->program_) return nullptr;

    // White with the coverage as alpha, like any picture: glyphs then need no shader of their own, and
    // the same sampler settings as UI pictures keep the driver at one shader variant.
    std::vector<uint8_t> rgba(font.pixels().size() * 4, 255);
    for (size_t i = 0; i < font.pixels().size(); ++i) rgba[i * 4 + 3] = font.pixels()[i];
    gl.GenTextures(1, &r->atlas_);
    gl.BindTexture(GL_TEXTURE_2D, r->atlas_);
    gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, FontAtlas::kAtlasWidth, FontAtlas::kAtlasHeight, 0, GL_RGBA,
                  GL_UNSIGNED_BYTE, rgba.data());
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    gl.GenVertexArrays(1, &r->vertexArray_);
    gl.GenBuffers(1, &r->buffer_);
    gl.BindVertexArray(r->vertexArray_);
    gl.BindBuffer(GL_ARRAY_BUFFER, r->buffer_);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    gl.EnableVertexAttribArray(shaders::kPosition);
    gl.VertexAttribPointer(shaders::kPosition, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(Vertex, position)));
    gl.EnableVertexAttribArray(shaders::kUv);
    gl.VertexAttribPointer(shaders::kUv, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(Vertex, uv)));
    gl.EnableVertexAttribArray(shaders::kColour);
    gl.VertexAttribPointer(shaders::kColour, 4, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(Vertex, colour)));
    gl.BindVertexArray(0);
    return r;
}

UiRenderer::~UiRenderer() {
    gl_.DeleteTextures(1, &atlas_);
    gl_.DeleteBuffers(1, &buffer_);
    gl_.DeleteVertexArrays(1, &vertexArray_);
}

int UiRenderer::TakeDrawCalls() { return std::exchange(drawCalls_, 0); }

void UiRenderer::Push(glm::vec3 position, glm::vec2 uv, const engine::Color& colour) {
    staged_.push_back({{position.x, position.y, position.z}, {uv.x, uv.y}, {colour.r, colour.g, colour.b, colour.a}});
}

void UiRenderer::EndItem(GLuint texture, size_t first, bool screen) {
    if (staged_.size() == first) return;
    UiBatcher::Rect bounds{glm::vec2(staged_[first].position[0], staged_[first].position[1]), {}};
    bounds.max = bounds.min;
    for (size_t i = first + 1; i < staged_.size(); ++i) {
        const glm::vec2 p(staged_[i].position[0], staged_[i].position[1]);
        bounds.min = glm::min(bounds.min, p);
        bounds.max = glm::max(bounds.max, p);
    }
    // World text has no screen bounds to weigh; it is all glyphs, so it always finds its run.
    const size_t batch = screen ? batcher_.Add(texture, bounds) : batcher_.Add(texture, {});
    items_.push_back({first, staged_.size() - first, batch});
}

void UiRenderer::AddQuad(const engine::UiDrawItem& item) {
    const GLuint picture = textures_.Get(item.picture, TextureCache::Wrap::Clamp);
    // A plain colour samples the atlas's solid block, so it joins the runs of glyphs.
    const bool plain = picture == textures_.white();
    const GLuint texture = plain ? atlas_ : picture;
    const glm::vec2 uvMin = plain ? FontAtlas::SolidUv() : item.uv.min();
    const glm::vec2 uvMax = plain ? FontAtlas::SolidUv() : item.uv.max();
    std::vector<FillVertex> triangles;
    if (item.fillMethod == engine::FillMethod::Radial360 && item.fillAmount < 1.0f) {
        Fill fill{FillMethod::Radial360, RadialOrigin(item.fillOrigin), item.fillAmount, item.fillClockwise};
        triangles = FillTriangles(item.rect.min(), item.rect.max(), uvMin, uvMax, fill);
    } else {
        // Linear fills arrive already cut into rect and uv.
        triangles = FillTriangles(item.rect.min(), item.rect.max(), uvMin, uvMax, Fill{});
    }
    const size_t first = staged_.size();
    for (const FillVertex& v : triangles) Push({v.position, 0.0f}, v.uv, item.color);
    EndItem(texture, first, true);
}

void UiRenderer::AddText(const engine::UiDrawItem& item, std::string_view text) {
    const TextRect rect{item.rect.min(), item.rect.size()};
    const size_t first = staged_.size();
    for (const GlyphQuad& q : LayoutText(font_, text, rect, StyleFor(item.alignment, item.fontSize, true))) {
        const glm::vec3 a(q.min, 0), b(q.max.x, q.min.y, 0), c(q.max, 0), d(q.min.x, q.max.y, 0);
        const glm::vec2 ua = q.uvMin, ub(q.uvMax.x, q.uvMin.y), uc = q.uvMax, ud(q.uvMin.x, q.uvMax.y);
        for (auto [p, uv] : {std::pair{a, ua}, {b, ub}, {c, uc}, {a, ua}, {c, uc}, {d, ud}}) Push(p, uv, item.color);
    }
    EndItem(atlas_, first, true);
}

void UiRenderer::AddWorldText(const engine::WorldTextItem& item, std::string_view text, glm::vec3 right, glm::vec3 up) {
    const float fontSize = item.fontSize > 0 ? static_cast<float>(item.fontSize) : 32.0f;
    // One line is characterSize world units high at scale 1.
    const float linePixels = font_.lineHeight() * fontSize / FontAtlas::kBakeSize;
    const glm::vec2 perPixel = glm::vec2(item.scale.x, item.scale.y) * (item.characterSize / linePixels);
    auto world = [&](glm::vec2 p) { return item.position + right * (p.x * perPixel.x) - up * (p.y * perPixel.y); };
    const TextRect rect{{0, 0}, {0, 0}};
    const size_t first = staged_.size();
    for (const GlyphQuad& q : LayoutText(font_, text, rect, StyleFor(item.anchor, fontSize, false))) {
        const glm::vec3 a = world(q.min), b = world({q.max.x, q.min.y}), c = world(q.max),
                        d = world({q.min.x, q.max.y});
        const glm::vec2 ua = q.uvMin, ub(q.uvMax.x, q.uvMin.y), uc = q.uvMax, ud(q.uvMin.x, q.uvMax.y);
        for (auto [p, uv] : {std::pair{a, ua}, {b, ub}, {c, uc}, {a, ua}, {c, uc}, {d, ud}}) Push(p, uv, item.color);
    }
    EndItem(atlas_, first, false);
}

void UiRenderer::Flush(const glm::mat4& transform) {
    if (!items_.empty()) {
        // Vertices regrouped by batch; within a batch they keep list order.
        batchStart_.assign(batcher_.batchCount() + 1, 0);
        for (const Item& item : items_) batchStart_[item.batch + 1] += item.count;
        for (size_t b = 1; b < batchStart_.size(); ++b) batchStart_[b] += batchStart_[b - 1];
        vertices_.resize(staged_.size());
        batchCursor_.assign(batchStart_.begin(), batchStart_.end() - 1);
        for (const Item& item : items_) {
            std::copy_n(staged_.begin() + static_cast<ptrdiff_t>(item.first), item.count,
                        vertices_.begin() + static_cast<ptrdiff_t>(batchCursor_[item.batch]));
            batchCursor_[item.batch] += item.count;
        }

        gl_.BindVertexArray(vertexArray_);
        gl_.BindBuffer(GL_ARRAY_BUFFER, buffer_);
        gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                       GL_STREAM_DRAW);
        program_->Use();
        program_->Set(program_->Location("uTransform"), transform);
        program_->Set(program_->Location("uPicture"), 0);
        gl_.ActiveTexture(GL_TEXTURE0);
        gl_.Enable(GL_BLEND);
        gl_.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        gl_.Disable(GL_CULL_FACE);
        for (size_t b = 0; b < batcher_.batchCount(); ++b) {
            gl_.BindTexture(GL_TEXTURE_2D, batcher_.textureOf(b));
            gl_.DrawArrays(GL_TRIANGLES, static_cast<GLint>(batchStart_[b]),
                           static_cast<GLsizei>(batchStart_[b + 1] - batchStart_[b]));
            ++drawCalls_;
        }
        gl_.BindVertexArray(0);
        gl_.Disable(GL_BLEND);
    }
    staged_.clear();
    items_.clear();
    batcher_.Clear();
}

void UiRenderer::DrawScreen(const engine::UiDrawList& list, glm::ivec2 screenSize) {
    for (const engine::UiDrawItem& item : list.items) {
        if (item.kind == engine::UiDrawItem::Kind::Quad) AddQuad(item);
        else AddText(item, list.TextOf(item));
    }
    gl_.Disable(GL_DEPTH_TEST);
    gl_.DepthMask(GL_FALSE);
    Flush(glm::ortho(0.0f, static_cast<float>(screenSize.x), static_cast<float>(screenSize.y), 0.0f, -1.0f, 1.0f));
    gl_.DepthMask(GL_TRUE);
}

void UiRenderer::DrawWorldTexts(const engine::UiDrawList& list, const engine::DrawCamera& camera) {
    if (list.worldTexts.empty()) return;
    // The camera's right and up in world space are the first two rows of the view rotation.
    const glm::vec3 right(camera.view[0][0], camera.view[1][0], camera.view[2][0]);
    const glm::vec3 up(camera.view[0][1], camera.view[1][1], camera.view[2][1]);
    for (const engine::WorldTextItem& item : list.worldTexts) AddWorldText(item, list.TextOf(item), right, up);
    gl_.Enable(GL_DEPTH_TEST);
    gl_.DepthMask(GL_FALSE);
    Flush(camera.projection * camera.view);
    gl_.DepthMask(GL_TRUE);
    gl_.Disable(GL_DEPTH_TEST);
}

}  // namespace platform::sdl

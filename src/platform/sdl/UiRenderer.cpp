/*
 * Turns a draw list into textured triangles and draws them in few calls. Each item stages its
 * vertices in staged_, then EndItem cuts them to the clip rectangle, measures their bounds and
 * asks the batcher for a batch. Flush regroups the vertices by batch, uploads them in one buffer,
 * draws batch by batch and empties the staging state for the next pass. The atlas has to be
 * updated before items are staged, since their texture coordinates come from it, and outlines
 * baked during staging have to reach the texture before the draws.
 */
#include "platform/sdl/UiRenderer.h"

#include <algorithm>
#include <cstddef>
#include <glm/common.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <utility>

#include "engine/scene3d/Scene3dDrawList.h"
#include "platform/sdl/CoverCut.h"
#include "platform/sdl/FillGeometry.h"
#include "platform/sdl/Shaders.h"

namespace platform::sdl {

namespace {

// With a buffer bound, GL reads the pointer argument of an attribute as a byte offset into that
// buffer.
const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// 0 and values outside 1 to 3 start at the bottom.
FillOrigin RadialOrigin(int origin) {
    switch (origin) {
        case 1: return FillOrigin::Right;
        case 2: return FillOrigin::Top;
        case 3: return FillOrigin::Left;
        default: return FillOrigin::Bottom;
    }
}

// White with the coverage as alpha, like any picture: glyphs then need no shader of their own, and
// the same sampler settings as UI pictures keep the driver at one shader variant.
std::vector<uint8_t> WhiteWithCoverage(const std::vector<uint8_t>& coverage) {
    // Colour and alpha start at 255, so the loop has only each fourth byte to write.
    std::vector<uint8_t> rgba(coverage.size() * 4, 255);
    for (size_t i = 0; i < coverage.size(); ++i) rgba[i * 4 + 3] = coverage[i];
    return rgba;
}

// Outlines too wide to bake, or met when the outline rows are full, are the glyphs drawn around their
// place: eight directions on screen.
constexpr float kDiagonal = 0.70710678f;
// All of length one, so a diagonal copy lies as far out as a straight one: at width 2 it moves by
// about 1.41 in x and in y. The world diagonals below are longer, moving by the full width on both
// axes.
constexpr glm::vec2 kOutlineDirections[] = {{1, 0},  {kDiagonal, kDiagonal},   {0, 1},  {-kDiagonal, kDiagonal},
                                            {-1, 0}, {-kDiagonal, -kDiagonal}, {0, -1}, {kDiagonal, -kDiagonal}};
// 3D labels take the four diagonals: a scene has dozens of them, each copy costs its whole area, and
// at a label's size four read as the same outline.
constexpr glm::vec2 kWorldOutlineDirections[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};

}  // namespace

// On a shader failure the renderer is destroyed with its GL names still 0, which the GL delete
// calls ignore.
std::unique_ptr<UiRenderer> UiRenderer::Create(const GlApi& gl, TextureCache& textures) {
    std::unique_ptr<UiRenderer> r(new UiRenderer(gl, textures));
    r->program_ = ShaderProgram::Create(gl, "ui", shaders::kUiVertex, shaders::kUiFragment, {});
    if (!r->program_) return nullptr;

    gl.GenTextures(1, &r->atlasTexture_);
    gl.BindTexture(GL_TEXTURE_2D, r->atlasTexture_);
    // Allocates storage without contents; the bands are then written into it in place.
    gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, FontAtlas::kWidth, FontAtlas::kHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                  nullptr);
    // A band at a time, so that no copy of the whole atlas is ever held.
    for (size_t i = 0; i < engine::kFontStyleCount; ++i) {
        const auto face = static_cast<engine::FontStyle>(i);
        // UploadBand binds the atlas texture itself and leaves it bound, so the parameters set
        // after the loop apply to it.
        r->UploadBand(face, FontAtlas::EmptyBand(face));
    }
    // The atlas has no mipmaps, and GL's default minifying filter needs them: without this line
    // the texture would count as incomplete.
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    gl.GenVertexArrays(1, &r->vertexArray_);
    gl.GenBuffers(1, &r->buffer_);
    gl.BindVertexArray(r->vertexArray_);
    // Must come before the attribute pointers: each records the buffer bound at that moment. Flush
    // later refills this same buffer, so the layout is set up just once.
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

// gl_ is a reference, so the GlApi has to outlive the renderer.
UiRenderer::~UiRenderer() {
    gl_.DeleteTextures(1, &atlasTexture_);
    gl_.DeleteBuffers(1, &buffer_);
    gl_.DeleteVertexArrays(1, &vertexArray_);
}

// Returns the draws made since the last call and starts the count again at zero.
int UiRenderer::TakeDrawCalls() { return std::exchange(drawCalls_, 0); }

void UiRenderer::Push(glm::vec3 position, glm::vec2 uv, const engine::Color& colour) {
    staged_.push_back({{position.x, position.y, position.z}, {uv.x, uv.y}, {colour.r, colour.g, colour.b, colour.a}});
}

// Replaces the vertices from first to the end with their clipped triangles. They go through
// clipped_ because ClipTriangles reads staged_ while it appends, and because the result can be
// longer: a triangle cut to seven corners comes back as five triangles, 15 vertices.
void UiRenderer::ClipStaged(size_t first, const engine::UiRect& clip) {
    clipped_.clear();
    ClipTriangles(std::span<const Vertex>(staged_).subspan(first), ClipRect{clip.min(), clip.max()}, clipped_);
    staged_.resize(first);
    staged_.insert(staged_.end(), clipped_.begin(), clipped_.end());
}

// Expects the item's vertices to be the tail of staged_, from first on, so an item has to be ended
// before the next one begins.
void UiRenderer::EndItem(GLuint texture, size_t first, bool screen) {
    if (screen && clip_) ClipStaged(first, *clip_);
    // An item clipped away or with nothing to show takes no batch and no draw. This also guards
    // the read of staged_[first] below.
    if (staged_.size() == first) return;
    // Measured after clipping, so the hidden part of an item does not keep it from joining an
    // earlier batch.
    UiBatcher::Rect bounds{glm::vec2(staged_[first].position[0], staged_[first].position[1]), {}};
    bounds.max = bounds.min;
    for (size_t i = first + 1; i < staged_.size(); ++i) {
        const glm::vec2 p(staged_[i].position[0], staged_[i].position[1]);
        bounds.min = glm::min(bounds.min, p);
        bounds.max = glm::max(bounds.max, p);
    }
    // World text has no screen bounds to weigh; it is all glyphs, so it always finds its run.
    const size_t batch = screen ? batcher_.Add(texture, bounds) : batcher_.Add(texture, {});
    // The vertices stay where they are for now; Flush moves them by this record.
    items_.push_back({first, staged_.size() - first, batch});
}

void UiRenderer::AddQuad(const engine::UiDrawItem& item, std::span<const engine::UiRect> covers) {
    // The cache also answers white for a picture whose pixels are missing or of the wrong size, so
    // such a quad is drawn as a plain colour.
    const GLuint picture = textures_.Get(item.picture, TextureCache::Wrap::Clamp);
    // A plain colour samples the atlas's solid block, so it joins the runs of glyphs.
    const bool plain = picture == textures_.white();
    const GLuint texture = plain ? atlasTexture_ : picture;
    // Both corners are the same point, so whatever part of the quad is drawn samples the solid
    // block.
    const glm::vec2 uvMin = plain ? FontAtlas::SolidUv() : item.uv.min();
    const glm::vec2 uvMax = plain ? FontAtlas::SolidUv() : item.uv.max();
    const size_t first = staged_.size();
    // A partial radial fill is drawn whole, without leaving out covered parts. A full one is just
    // a rectangle and takes the other branch.
    if (item.fillMethod == engine::FillMethod::Radial360 && item.fillAmount < 1.0f) {
        Fill fill{FillMethod::Radial360, RadialOrigin(item.fillOrigin), item.fillAmount, item.fillClockwise};
        for (const FillVertex& v : FillTriangles(item.rect.min(), item.rect.max(), uvMin, uvMax, fill)) {
            Push({v.position, z_}, v.uv, item.color);
        }
    } else {
        // Linear fills arrive already cut into rect and uv; what later opaque quads cover is left out.
        CoverCut::Uncovered(item.rect, covers, pieces_);
        // The floor keeps a quad of zero width or height from dividing by zero.
        const glm::vec2 size = glm::max(item.rect.max() - item.rect.min(), glm::vec2(1e-6f));
        for (const engine::UiRect& piece : pieces_) {
            // Each piece gets the share of the picture that lies under it. For a quad from x 100
            // to 300 with u from 0 to 1, a piece from 150 to 300 gets u from 0.25 to 1.
            const glm::vec2 low = uvMin + (piece.min() - item.rect.min()) / size * (uvMax - uvMin);
            const glm::vec2 high = uvMin + (piece.max() - item.rect.min()) / size * (uvMax - uvMin);
            for (const FillVertex& v : FillTriangles(piece.min(), piece.max(), low, high, Fill{})) {
                Push({v.position, z_}, v.uv, item.color);
            }
        }
    }
    // The pieces form one item, so they are clipped together and share a batch.
    EndItem(texture, first, true);
}

void UiRenderer::UpdateAtlas(const engine::UiDrawList& list) {
    for (size_t i = 0; i < engine::kFontStyleCount; ++i) {
        const auto face = static_cast<engine::FontStyle>(i);
        const engine::FontRef& font = list.FontOf(face);
        // A face the list has no font for keeps what its band holds, and an unchanged font is not
        // baked again.
        if (!font || font == atlas_.fontOf(face)) continue;
        std::vector<uint8_t> band;
        atlas_.Bake(face, font, band);
        UploadBand(face, band);
        // Outlines were grown from the glyphs that went.
        outlines_.Clear();
    }
    // Rows filled by an earlier list start over with what this one shows.
    if (outlines_.full()) outlines_.Clear();
}

// Runs from Flush, after staging, because AppendOutlineQuads may bake outlines while a label is
// being staged.
void UiRenderer::UploadOutlines() {
    for (const OutlineAtlas::Patch& patch : outlines_.TakePatches()) {
        const std::vector<uint8_t> rgba = WhiteWithCoverage(patch.coverage);
        gl_.BindTexture(GL_TEXTURE_2D, atlasTexture_);
        gl_.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
        gl_.TexSubImage2D(GL_TEXTURE_2D, 0, patch.x, patch.y, patch.size.x, patch.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                          rgba.data());
    }
}

// Replaces the face's whole band, so coverage must hold kWidth * kBandRows bytes, one per texel;
// GL reads four times that from the expanded copy.
void UiRenderer::UploadBand(engine::FontStyle face, const std::vector<uint8_t>& coverage) {
    const std::vector<uint8_t> rgba = WhiteWithCoverage(coverage);
    gl_.BindTexture(GL_TEXTURE_2D, atlasTexture_);
    gl_.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl_.TexSubImage2D(GL_TEXTURE_2D, 0, 0, FontAtlas::BandTop(face), FontAtlas::kWidth, FontAtlas::kBandRows, GL_RGBA,
                      GL_UNSIGNED_BYTE, rgba.data());
}

// Splits each quad into the triangles a b c and a c d, with a at the top left and the corners
// going clockwise on screen. The depth comes from z_, which DrawScreen sets for each item.
void UiRenderer::PushQuads(std::span<const GlyphQuad> quads, glm::vec2 offset, const engine::Color& colour) {
    for (const GlyphQuad& q : quads) {
        const glm::vec3 a(q.min + offset, z_), b(q.max.x + offset.x, q.min.y + offset.y, z_), c(q.max + offset, z_),
            d(q.min.x + offset.x, q.max.y + offset.y, z_);
        const glm::vec2 ua = q.uvMin, ub(q.uvMax.x, q.uvMin.y), uc = q.uvMax, ud(q.uvMin.x, q.uvMax.y);
        for (auto [p, uv] : {std::pair{a, ua}, {b, ub}, {c, uc}, {a, ua}, {c, uc}, {d, ud}}) Push(p, uv, colour);
    }
}

template <class PushRun>
void UiRenderer::StageGlyphs(std::span<const engine::TextGlyph> glyphs, float outlineWidth,
                             const engine::Color& outlineColor, std::span<const glm::vec2> outlineDirections,
                             const engine::Color& colour, PushRun push) {
    // The outline lies under the fill: a grown glyph each, and where none is baked, the glyph drawn
    // around its place.
    if (outlineWidth > 0.0f && outlineColor.a > 0.0f) {
        // quads_ and unbaked_ are shared scratch, refilled for the fill below, so push has to use
        // its quads at once and not keep the span.
        quads_.clear();
        unbaked_.clear();
        AppendOutlineQuads(atlas_, outlines_, glyphs, outlineWidth, quads_, unbaked_);
        push(quads_, glm::vec2(0.0f), outlineColor);
        // A glyph without a baked outline costs one quad per direction, eight on screen and four
        // in the world. When all are baked, these calls push nothing.
        for (glm::vec2 direction : outlineDirections) push(unbaked_, direction * outlineWidth, outlineColor);
    }
    quads_.clear();
    AppendGlyphQuads(atlas_, glyphs, {0.0f, 0.0f}, quads_);
    // Pushed last, so that blending puts the fill over the outline. A fully transparent fill is
    // skipped, which leaves the outline alone.
    if (colour.a > 0.0f) push(quads_, glm::vec2(0.0f), colour);
}

// Outline and fill are staged as one item, so no other item can come between them.
void UiRenderer::AddText(const engine::UiDrawItem& item, std::span<const engine::TextGlyph> glyphs) {
    const size_t first = staged_.size();
    StageGlyphs(glyphs, item.outlineWidth, item.outlineColor, kOutlineDirections, item.color,
                [this](std::span<const GlyphQuad> quads, glm::vec2 offset, const engine::Color& colour) {
                    PushQuads(quads, offset, colour);
                });
    EndItem(atlasTexture_, first, true);
}

void UiRenderer::AddWorldText(const engine::WorldTextItem& item, std::span<const engine::TextGlyph> glyphs,
                              glm::vec3 right, glm::vec3 up) {
    // World units per label pixel on each axis. With a scale of 2 and worldPerPixel 0.01, the
    // point (10, 5) lands 0.2 along right and 0.1 below the item's position; y is subtracted
    // because label pixels run down while up points up.
    const glm::vec2 perPixel = glm::vec2(item.scale.x, item.scale.y) * item.worldPerPixel;
    auto world = [&](glm::vec2 p) { return item.position + right * (p.x * perPixel.x) - up * (p.y * perPixel.y); };
    const size_t first = staged_.size();
    StageGlyphs(glyphs, item.outlineWidth, item.outlineColor, kWorldOutlineDirections, item.color,
                [&](std::span<const GlyphQuad> quads, glm::vec2 offset, const engine::Color& colour) {
                    // The offset is added in label pixels, before the conversion, so outlines
                    // scale with the label.
                    for (const GlyphQuad& q : quads) {
                        const glm::vec3 a = world(q.min + offset), b = world(glm::vec2(q.max.x, q.min.y) + offset),
                                        c = world(q.max + offset), d = world(glm::vec2(q.min.x, q.max.y) + offset);
                        const glm::vec2 ua = q.uvMin, ub(q.uvMax.x, q.uvMin.y), uc = q.uvMax, ud(q.uvMin.x, q.uvMax.y);
                        for (auto [p, uv] : {std::pair{a, ua}, {b, ub}, {c, uc}, {a, ua}, {c, uc}, {d, ud}}) {
                            Push(p, uv, colour);
                        }
                    }
                });
    // Not a screen item: a clip rectangle is in screen pixels and would mean nothing for these
    // world positions.
    EndItem(atlasTexture_, first, false);
}

// Draws what is staged and leaves the staging state empty. Depth state is the caller's to set
// beforehand; blending is switched on and off again here.
void UiRenderer::Flush(const glm::mat4& transform) {
    // Before the draws, as staged outline quads may sample these texels. It also runs when no item
    // is left, so patches taken from the outline atlas still reach the texture.
    UploadOutlines();
    if (!items_.empty()) {
        // Vertices regrouped by batch; within a batch they keep list order.
        batchStart_.assign(batcher_.batchCount() + 1, 0);
        // Counts are stored one slot late, so that the running sum turns them into start
        // positions. Batches of 6 and 12 vertices give {0, 6, 12}, then {0, 6, 18}: batch 1 starts
        // at 6 and ends at 18.
        for (const Item& item : items_) batchStart_[item.batch + 1] += item.count;
        for (size_t b = 1; b < batchStart_.size(); ++b) batchStart_[b] += batchStart_[b - 1];
        vertices_.resize(staged_.size());
        // A copy without the end entry, since the cursors move while items are placed and the
        // starts are still needed for drawing.
        batchCursor_.assign(batchStart_.begin(), batchStart_.end() - 1);
        // Items are visited in list order and each moves its batch's cursor on, so overlapping
        // items of one batch keep their order.
        for (const Item& item : items_) {
            std::copy_n(staged_.begin() + static_cast<ptrdiff_t>(item.first), item.count,
                        vertices_.begin() + static_cast<ptrdiff_t>(batchCursor_[item.batch]));
            batchCursor_[item.batch] += item.count;
        }

        gl_.BindVertexArray(vertexArray_);
        gl_.BindBuffer(GL_ARRAY_BUFFER, buffer_);
        // Gives the buffer new storage each time, so its size can follow the vertex count.
        gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                       GL_STREAM_DRAW);
        program_->Use();
        program_->Set(program_->Location("uTransform"), transform);
        program_->Set(program_->Location("uPicture"), 0);
        // Unit 0 is the one uPicture was set to; the binds in the loop below go to the active
        // unit.
        gl_.ActiveTexture(GL_TEXTURE0);
        gl_.Enable(GL_BLEND);
        // Colours are not premultiplied, so they are weighted by source alpha. Alpha itself
        // accumulates as coverage: 0.5 over 0.5 gives 0.75.
        gl_.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Triangles show whichever way they wind, which the flipped y of the screen projection
        // would otherwise decide.
        gl_.Disable(GL_CULL_FACE);
        // Index order matters: the batcher's choice of batch is right only if earlier batches are
        // drawn first.
        for (size_t b = 0; b < batcher_.batchCount(); ++b) {
            gl_.BindTexture(GL_TEXTURE_2D, batcher_.textureOf(b));
            gl_.DrawArrays(GL_TRIANGLES, static_cast<GLint>(batchStart_[b]),
                           static_cast<GLsizei>(batchStart_[b + 1] - batchStart_[b]));
            ++drawCalls_;
        }
        gl_.BindVertexArray(0);
        gl_.Disable(GL_BLEND);
    }
    // Cleared together, since items_ points into both staged_ and the batches. The vectors keep
    // their capacity for the next pass.
    staged_.clear();
    items_.clear();
    batcher_.Clear();
}

void UiRenderer::DrawScreen(const engine::UiDrawList& list, glm::ivec2 screenSize, const DepthOccluders* occluders,
                            size_t first, size_t last) {
    // Has to come before any item is added: a new font changes the atlas that the glyph quads are
    // taken from.
    UpdateAtlas(list);
    // Opaque areas in item order: those of items after the current one, up to last, cover it.
    covers_.clear();
    // An item from last on is not drawn in this pass, so its opaque area must not cut holes in
    // what is.
    for (const engine::UiDrawList::OpaqueArea& area : list.opaqueAreas) {
        if (area.item < last) covers_.push_back(CoverCut::WholePixels(area.area));
    }
    // Counts the areas belonging to items up to the current one. It only moves forward, so the
    // areas are walked once for the whole list. With areas on items 2 and 5 it is 1 at item 2,
    // which leaves item 5's area as a cover.
    size_t laterCover = 0;
    const size_t count = list.items.size();
    // The default last is SIZE_MAX, so the list's size bounds the loop.
    for (size_t i = first; i < std::min(last, count); ++i) {
        const engine::UiDrawItem& item = list.items[i];
        while (laterCover < list.opaqueAreas.size() && list.opaqueAreas[laterCover].item <= i) ++laterCover;
        clip_ = item.clip;
        // The projection below maps z to window depth (1 - z) / 2.
        z_ = occluders ? 1.0f - 2.0f * DepthOccluders::ItemDepth(i, count) : 0.0f;
        // Just quads are cut around later covers; text is staged whole.
        if (item.kind == engine::UiDrawItem::Kind::Quad) AddQuad(item, std::span<const engine::UiRect>(covers_).subspan(laterCover));
        else AddText(item, list.GlyphsOf(item));
    }
    clip_.reset();
    z_ = 0.0f;
    if (occluders) {
        // Given the whole list's count, as ItemDepth was above, so the two agree on depths even
        // when only part of the list is drawn.
        occluders->WriteItems(gl_, count);
        gl_.Enable(GL_DEPTH_TEST);
        // An item at the same depth as the stored value still passes.
        gl_.DepthFunc(GL_LEQUAL);
    } else {
        gl_.Disable(GL_DEPTH_TEST);
    }
    // Blended items must not write depth, or their transparent parts would hide what is drawn
    // after them.
    gl_.DepthMask(GL_FALSE);
    // Puts the origin at the top left with y down, matching the list's pixels. An ItemDepth of
    // 0.25 became a z_ of 0.5, which this maps to -0.5 and the default depth range to 0.25 again.
    Flush(glm::ortho(0.0f, static_cast<float>(screenSize.x), static_cast<float>(screenSize.y), 0.0f, -1.0f, 1.0f));
    gl_.Disable(GL_DEPTH_TEST);
    // Depth writes go back on because clearing the depth buffer obeys this mask too.
    gl_.DepthMask(GL_TRUE);
}

void UiRenderer::DrawWorldTexts(const engine::UiDrawList& list, const engine::DrawCamera& camera) {
    if (list.worldTexts.empty()) return;
    UpdateAtlas(list);
    // The camera's right and up in world space are the first two rows of the view rotation.
    const glm::vec3 right(camera.view[0][0], camera.view[1][0], camera.view[2][0]);
    // glm indexes a matrix by column first, so a fixed second index walks along a row.
    const glm::vec3 up(camera.view[0][1], camera.view[1][1], camera.view[2][1]);
    for (const engine::WorldTextItem& item : list.worldTexts) AddWorldText(item, list.GlyphsOf(item), right, up);
    // The scene's depth hides labels behind it, while labels, writing none, do not cut into each
    // other.
    gl_.Enable(GL_DEPTH_TEST);
    gl_.DepthMask(GL_FALSE);
    // The vertices are already in world space, so no model matrix is needed.
    Flush(camera.projection * camera.view);
    gl_.DepthMask(GL_TRUE);
    gl_.Disable(GL_DEPTH_TEST);
}

}  // namespace platform::sdl

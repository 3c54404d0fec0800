#include "engine/renderer/TextureAtlas.h"

#include "engine/core/StringUtils.h"
#include "engine/director/Director.h"
#include "engine/renderer/GLStateCache.h"
#include "engine/renderer/GeometryBuffer.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/Texture2D.h"

#include <algorithm>

namespace rill {

namespace {

/// Two triangles over each quad's four corners.
std::vector<std::uint16_t> quadIndices(int quads) {
    std::vector<std::uint16_t> indices;
    indices.reserve(static_cast<std::size_t>(quads) * kIndicesPerQuad);
    for (int quad = 0; quad < quads; ++quad) {
        for (const std::uint16_t corner : kQuadIndices)
            indices.push_back(static_cast<std::uint16_t>(quad * kVerticesPerQuad + corner));
    }
    return indices;
}

} // namespace

TextureAtlas* TextureAtlas::createWithTexture(Texture2D* texture, int capacity) {
    return make<TextureAtlas>(&TextureAtlas::initWithTexture, texture, capacity);
}

TextureAtlas::TextureAtlas() = default;
TextureAtlas::~TextureAtlas() = default;

bool TextureAtlas::initWithTexture(Texture2D* texture, int capacity) {
    quads_.clear();
    totalQuads_ = 0;
    if (!resizeCapacity(capacity))
        return false;
    texture_ = texture;
    return true;
}

void TextureAtlas::setTexture(Texture2D* texture) {
    texture_ = texture;
}

bool TextureAtlas::resizeCapacity(int capacity) {
    if (capacity > kMaxQuadsPerDraw)
        return false;
    quads_.resize(static_cast<std::size_t>(std::max(capacity, 0)));
    totalQuads_ = std::min(totalQuads_, getCapacity());
    dirty_ = true;
    return true;
}

void TextureAtlas::updateQuad(const V3F_C4B_T2F_Quad& quad, int index) {
    if (index < 0 || index >= getCapacity())
        return;
    getQuads()[index] = quad;
    totalQuads_ = std::max(totalQuads_, index + 1);
}

void TextureAtlas::insertQuad(const V3F_C4B_T2F_Quad& quad, int index) {
    if (index < 0 || index >= getCapacity() || totalQuads_ == getCapacity())
        return;
    const V3F_C4B_T2F_Quad inserted = quad; // It may be one of those that move.
    V3F_C4B_T2F_Quad* quads = getQuads();
    if (index < totalQuads_)
        std::copy_backward(quads + index, quads + totalQuads_, quads + totalQuads_ + 1);
    quads[index] = inserted;
    ++totalQuads_;
}

void TextureAtlas::removeQuadAtIndex(int index) {
    if (index < 0 || index >= totalQuads_)
        return;
    V3F_C4B_T2F_Quad* quads = getQuads();
    std::copy(quads + index + 1, quads + totalQuads_, quads + index);
    --totalQuads_;
}

void TextureAtlas::increaseTotalQuadsWith(int amount) {
    totalQuads_ += std::clamp(amount, -totalQuads_, getCapacity() - totalQuads_);
    dirty_ = true;
}

void TextureAtlas::drawNumberOfQuads(int count, int start) {
    if (start < 0 || start >= totalQuads_ || count <= 0 || !texture_)
        return;
    const auto indexCount = static_cast<std::size_t>(std::min(count, totalQuads_ - start)) * kIndicesPerQuad;
    if (dirty_)
        upload();
    GL::bindTexture2D(texture_->getName());
    buffer_->drawTriangles(static_cast<std::size_t>(start) * kIndicesPerQuad, indexCount);
    Director::getInstance()->getRenderer()->countDrawCall(indexCount);
}

std::string TextureAtlas::description() const {
    return StringUtils::format("<TextureAtlas | totalQuads = %d>", totalQuads_);
}

// The GL buffers wait for the first draw: many atlases only lend their quads to a quad command.
void TextureAtlas::upload() {
    if (!buffer_)
        buffer_ = std::make_unique<GeometryBuffer>(VertexLayout::of<V3F_C4B_T2F>());
    if (indexedQuads_ < totalQuads_) {
        indexedQuads_ = getCapacity();
        buffer_->setIndices(quadIndices(indexedQuads_));
    }
    buffer_->setVertices(std::as_bytes(std::span(quads_).first(static_cast<std::size_t>(totalQuads_))));
    dirty_ = false;
}

} // namespace rill

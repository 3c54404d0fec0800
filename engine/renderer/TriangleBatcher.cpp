#include "engine/renderer/TriangleBatcher.h"

#include "engine/renderer/Renderer.h"
#include "engine/renderer/TrianglesCommand.h"

namespace rill {

namespace {

constexpr std::size_t kReservedCommands = 64;
constexpr std::size_t kInitialBatches = 500;
constexpr double kBatchGrowth = 1.4;

// The matrix is taken by value so that the compiler knows the writes leave it alone.
void transformVertices(std::span<const V3F_C4B_T2F> source, const Mat4 modelView, V3F_C4B_T2F* target) {
    const float* m = modelView.m;
    for (const V3F_C4B_T2F& vertex : source) {
        const auto [x, y, z] = vertex.vertices;
        *target++ = {{m[0] * x + m[4] * y + m[8] * z + m[12], m[1] * x + m[5] * y + m[9] * z + m[13],
                      m[2] * x + m[6] * y + m[10] * z + m[14]},
                     vertex.colors,
                     vertex.texCoords};
    }
}

void rebaseIndices(std::span<const std::uint16_t> source, std::size_t firstVertex, std::uint16_t* target) {
    for (const std::uint16_t index : source)
        *target++ = static_cast<std::uint16_t>(firstVertex + index);
}

} // namespace

TriangleBatcher::TriangleBatcher(Renderer& renderer)
    : renderer_(renderer), verts_(kMaxVerticesPerDraw), indices_(std::size_t{kMaxQuadsPerDraw} * kIndicesPerQuad) {
    queuedTriangleCommands_.reserve(kReservedCommands);
    triBatchesToDraw_.reserve(kInitialBatches);
    // The buffers start at their full size.
    buffer_.setVertices(std::as_bytes(std::span(verts_)));
    buffer_.setIndices(indices_);
}

void TriangleBatcher::add(const TrianglesCommand& command) {
    const auto vertexCount = static_cast<std::size_t>(command.getVertexCount());
    const auto indexCount = static_cast<std::size_t>(command.getIndexCount());
    if (filledVertex_ + vertexCount > verts_.size() || filledIndex_ + indexCount > indices_.size()) {
        flush();
        // A command never has more vertices than fit, but a dense mesh can have more indices.
        if (indexCount > indices_.size())
            indices_.resize(indexCount);
    }
    queuedTriangleCommands_.push_back(&command);
    filledVertex_ += vertexCount;
    filledIndex_ += indexCount;
}

void TriangleBatcher::flush() {
    if (queuedTriangleCommands_.empty())
        return;
    filledVertex_ = filledIndex_ = 0;
    triBatchesToDraw_.assign(1, {});
    std::uint32_t previousMaterial = kNoMaterial;
    bool first = true;
    for (const TrianglesCommand* command : queuedTriangleCommands_) {
        const auto vertexCount = static_cast<std::size_t>(command->getVertexCount());
        const auto indexCount = static_cast<std::size_t>(command->getIndexCount());
        transformVertices({command->getVertices(), vertexCount}, command->getModelView(),
                          verts_.data() + filledVertex_);
        rebaseIndices({command->getIndices(), indexCount}, filledVertex_, indices_.data() + filledIndex_);
        filledVertex_ += vertexCount;
        filledIndex_ += indexCount;

        // A command that skips batching has a material of its own, which nothing after it shares.
        const std::uint32_t material = command->isSkipBatching() ? kNoMaterial : command->getMaterialID();
        if (!command->isSkipBatching() && (first || material == previousMaterial)) {
            triBatchesToDraw_.back().indexCount += indexCount;
        } else {
            if (!first)
                triBatchesToDraw_.push_back(
                    {nullptr, triBatchesToDraw_.back().firstIndex + triBatchesToDraw_.back().indexCount, 0});
            triBatchesToDraw_.back().indexCount = indexCount;
        }
        // The batch is drawn with the material of the last command that joined it.
        triBatchesToDraw_.back().material = command;
        if (triBatchesToDraw_.size() >= triBatchesToDraw_.capacity())
            triBatchesToDraw_.reserve(
                static_cast<std::size_t>(static_cast<double>(triBatchesToDraw_.capacity()) * kBatchGrowth));
        previousMaterial = material;
        first = false;
    }

    buffer_.streamVertices(std::as_bytes(std::span(verts_).first(filledVertex_)));
    buffer_.setIndices(std::span(indices_).first(filledIndex_));
    // The buffers are bound again for each batch, after its material: a material with attributes of its own enables
    // them through the state cache, which unbinds the vertex array object.
    for (const Batch& batch : triBatchesToDraw_) {
        batch.material->useMaterial();
        buffer_.drawTriangles(batch.firstIndex, batch.indexCount);
        renderer_.countDrawCall(batch.indexCount);
    }
    queuedTriangleCommands_.clear();
    triBatchesToDraw_.clear();
    filledVertex_ = filledIndex_ = 0;
}

} // namespace rill

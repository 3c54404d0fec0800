#include "engine/text/LabelLetter.h"

#include "engine/renderer/Texture2D.h"
#include "engine/text/GlyphQuads.h"

namespace rill {

V3F_C4B_T2F_Quad LabelLetter::makeLetterQuad(bool premultiply) const {
    const Color4B color = vertexColor(displayedColor_, letterVisible_ ? displayedOpacity_ : 0, premultiply);
    V3F_C4B_T2F_Quad quad = makeQuad({offsetPosition_, rect_.size}, rect_, texture_->getContentSize(), color);
    if (flippedX_) {
        std::swap(quad.tl.texCoords, quad.tr.texCoords);
        std::swap(quad.bl.texCoords, quad.br.texCoords);
    }
    if (flippedY_) {
        std::swap(quad.tl.texCoords, quad.bl.texCoords);
        std::swap(quad.tr.texCoords, quad.br.texCoords);
    }
    for (V3F_C4B_T2F* vertex : {&quad.tl, &quad.bl, &quad.tr, &quad.br})
        vertex->vertices = getNodeToParentTransform().transformPoint(vertex->vertices);
    return quad;
}

} // namespace rill

#include "engine/widgets/Scissor.h"

#include "engine/director/GLView.h"
#include "engine/math/Intersection.h"
#include "engine/renderer/OpenGL.h"

namespace rill {
namespace {

void setScissor(GLView& view, const Rect& box) {
    view.setScissorInPoints(box.origin.x, box.origin.y, box.size.width, box.size.height);
}

} // namespace

// A box that misses the outer one leaves nothing to draw, rather than drawing in the whole of the outer one.
std::optional<Rect> narrowScissor(GLView& view, const Rect& box) {
    const auto outer = view.isScissorEnabled() ? std::optional(view.getScissorRect()) : std::nullopt;
    glEnable(GL_SCISSOR_TEST);
    setScissor(view, outer ? intersection(box, *outer) : box);
    return outer;
}

void restoreScissor(GLView& view, const std::optional<Rect>& outer) {
    if (outer)
        setScissor(view, *outer);
    else
        glDisable(GL_SCISSOR_TEST);
}

} // namespace rill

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
bool narrowScissor(GLView& view, const Rect& box, Rect& outer) {
    const bool nested = view.isScissorEnabled();
    if (nested)
        outer = view.getScissorRect();
    glEnable(GL_SCISSOR_TEST);
    setScissor(view, nested ? intersection(box, outer) : box);
    return nested;
}

void restoreScissor(GLView& view, bool restore, const Rect& outer) {
    if (restore)
        setScissor(view, outer);
    else
        glDisable(GL_SCISSOR_TEST);
}

} // namespace rill

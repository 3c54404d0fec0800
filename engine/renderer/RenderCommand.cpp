/*
 * Measures a 3D command's depth from the visiting camera; without one, the previous depth stays.
 */
#include "engine/renderer/RenderCommand.h"

#include "engine/scene/Camera.h"

namespace rill {

static_assert(RenderCommand::kRenderAs3D == Node::FLAGS_RENDER_AS_3D);

void RenderCommand::measureDepth(const Mat4& modelView) {
    if (const Camera* camera = Camera::getVisitingCamera())
        depth_ = camera->getDepthInView(modelView);
}

} // namespace rill

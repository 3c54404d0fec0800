#include "engine/renderer/mesh/VertexAttributeBinding.h"

#include "engine/director/Configuration.h"
#include "engine/renderer/GLStateCache.h"
#include "engine/renderer/OpenGL.h"

namespace rill {

VertexAttributeBinding::VertexAttributeBinding(MeshIndexData mesh, std::vector<VertexAttribValue> attributes)
    : mesh_(std::move(mesh)), attributes_(std::move(attributes)) {
    std::erase_if(attributes_, [](const VertexAttribValue& value) { return !value.isEnabled(); });
    for (const VertexAttribValue& value : attributes_)
        flags_ |= 1u << value.vertexAttrib.index;
    if (Configuration::getInstance()->supportsShareableVAO())
        buildVAO();
}

VertexAttributeBinding::~VertexAttributeBinding() {
    if (vao_ == 0)
        return;
    GL::bindVAO(0);
    glDeleteVertexArrays(1, &vao_);
}

void VertexAttributeBinding::buildVAO() {
    glGenVertexArrays(1, &vao_);
    GL::bindVAO(vao_);
    for (const VertexAttribValue& value : attributes_)
        glEnableVertexAttribArray(value.vertexAttrib.index);
    applyToBuffers();
    GL::bindVAO(0);
    GLBuffer::unbindBoth();
}

void VertexAttributeBinding::applyToBuffers() const {
    mesh_.vertices->bind();
    mesh_.indices->bind();
    applyAttributes();
}

void VertexAttributeBinding::applyAttributes() const {
    for (const VertexAttribValue& value : attributes_)
        value.apply();
}

void VertexAttributeBinding::bind() const {
    if (vao_ != 0) {
        GL::bindVAO(vao_);
        return;
    }
    // Without a vertex array object of its own, the device has none at all, so the element buffer goes to the
    // default state whichever comes first.
    mesh_.vertices->bind();
    mesh_.indices->bind();
    GL::enableVertexAttribs(flags_);
    applyAttributes();
}

void VertexAttributeBinding::unbind() const {
    if (vao_ != 0)
        GL::bindVAO(0);
    else
        GLBuffer::unbindBoth();
}

} // namespace rill

/*
 * Keeps the buffers and attributes of a mesh part and makes them current together. Where array
 * objects are supported, the constructor records the set-up once and bind only selects it;
 * elsewhere bind repeats every step. Both ways go through applyAttributes, which needs the vertex
 * buffer bound beforehand.
 */
#include "engine/renderer/mesh/VertexAttributeBinding.h"

#include "engine/director/Configuration.h"
#include "engine/renderer/GLStateCache.h"
#include "engine/renderer/OpenGL.h"

#include <algorithm>

namespace rill {

const std::array<std::string, GLProgram::kAttributeNames.size()> kVertexAttribNames = [] {
    std::array<std::string, GLProgram::kAttributeNames.size()> names;
    std::ranges::copy(GLProgram::kAttributeNames, names.begin());
    return names;
}();

VertexAttributeBinding::VertexAttributeBinding(MeshIndexData mesh, std::vector<VertexAttribValue> attributes)
    : mesh_(std::move(mesh)) {
    for (VertexAttribValue& value : attributes) {
        // Enabled attributes at indices 0 and 3 give flags of 1 | 8 = 9.
        if (value.isEnabled())
            flags_ |= 1u << value.vertexAttrib->index;
        // The name is copied out first, because the value is moved into the map in the next
        // statement. A later value of the same name replaces the earlier one.
        std::string name = value.vertexAttrib->name;
        attributes_.insert_or_assign(std::move(name), std::move(value));
    }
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
    for (const auto& [name, value] : attributes_) {
        if (value.isEnabled())
            glEnableVertexAttribArray(value.vertexAttrib->index);
    }
    applyToBuffers();
    // The array object is let go before the buffers, so that it keeps the element buffer it
    // recorded.
    GL::bindVAO(0);
    GLBuffer::unbindBoth();
}

void VertexAttributeBinding::applyToBuffers() const {
    mesh_.vertices->bind();
    mesh_.indices->bind();
    applyAttributes();
}

void VertexAttributeBinding::applyAttributes() const {
    for (const auto& [name, value] : attributes_)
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
    // Without an array object, the set of enabled arrays is global state and has to be chosen at
    // each bind.
    GL::enableVertexAttribs(flags_);
    applyAttributes();
}

void VertexAttributeBinding::unbind() const {
    if (vao_ != 0) {
        GL::bindVAO(0);
        return;
    }
    // The arrays stay enabled, as the state cache has them.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

} // namespace rill

#include "engine/renderer/ProgramValues.h"

#include "engine/renderer/GLStateCache.h"
#include "engine/renderer/OpenGL.h"

namespace rill {

namespace {

/// Uploads each kind of value, if it suits the uniform's type.
struct Uploader {
    void operator()(std::monostate) const {}

    void operator()(int value) const {
        if (is(GL_INT) || is(GL_BOOL))
            program.setUniformLocationWith1i(uniform.location, value);
    }

    void operator()(float value) const {
        if (is(GL_FLOAT))
            program.setUniformLocationWith1f(uniform.location, value);
    }

    void operator()(const Vec2& value) const {
        if (is(GL_FLOAT_VEC2))
            program.setUniformLocationWith2f(uniform.location, value.x, value.y);
    }

    void operator()(const Vec3& value) const {
        if (is(GL_FLOAT_VEC3))
            program.setUniformLocationWith3f(uniform.location, value.x, value.y, value.z);
    }

    void operator()(const Vec4& value) const {
        if (is(GL_FLOAT_VEC4))
            program.setUniformLocationWith4f(uniform.location, value.x, value.y, value.z, value.w);
    }

    void operator()(const Mat4& value) const {
        if (is(GL_FLOAT_MAT4))
            program.setUniformLocationWithMatrix4fv(uniform.location, value.m, 1);
    }

    void operator()(const UniformValue::Texture& texture) const {
        if (!is(GL_SAMPLER_2D) && !is(GL_SAMPLER_CUBE))
            return;
        program.setUniformLocationWith1i(uniform.location, static_cast<int>(texture.unit));
        GL::bindTextureN(texture.unit, texture.name, is(GL_SAMPLER_2D) ? GL_TEXTURE_2D : GL_TEXTURE_CUBE_MAP);
    }

    void operator()(UniformValue::Array floats) const {
        const int count = static_cast<int>(floats.size());
        if (is(GL_FLOAT))
            program.setUniformLocationWith1fv(uniform.location, floats.data(), count);
        else if (is(GL_FLOAT_VEC2))
            program.setUniformLocationWith2fv(uniform.location, floats.data(), count / 2);
        else if (is(GL_FLOAT_VEC3))
            program.setUniformLocationWith3fv(uniform.location, floats.data(), count / 3);
        else if (is(GL_FLOAT_VEC4))
            program.setUniformLocationWith4fv(uniform.location, floats.data(), count / 4);
    }

    void operator()(const UniformValue::Callback& callback) const { callback(program, uniform); }

    bool is(GLenum type) const { return uniform.type == type; }

    GLProgram& program;
    const Uniform& uniform;
};

} // namespace

void UniformValue::apply(GLProgram& program) const {
    std::visit(Uploader{program, uniform}, value);
}

void VertexAttribValue::apply() const {
    if (const auto* source = std::get_if<Pointer>(&value))
        glVertexAttribPointer(vertexAttrib.index, source->size, source->type, source->normalized, source->stride,
                              source->pointer);
    else if (const auto* callback = std::get_if<Callback>(&value))
        (*callback)(vertexAttrib);
}

} // namespace rill

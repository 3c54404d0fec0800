#pragma once

#include "engine/core/RefPtr.h"

#include <unordered_map>

namespace rill {

class GLProgram;
class GLProgramState;

/// Holds the one shared state of each program.
class GLProgramStateCache {
public:
    static GLProgramStateCache* getInstance();
    static void destroyInstance();

    GLProgramStateCache();
    ~GLProgramStateCache();

    /// The state of `program`, made on first use; null for a null program.
    GLProgramState* getGLProgramState(GLProgram* program);

private:
    std::unordered_map<const GLProgram*, RefPtr<GLProgramState>> states_;
};

} // namespace rill

#pragma once

// The engine draws with GL ES 2. The ES 3 header is taken for its vertex array objects, which are called only where
// the configuration reports them. Include this in source files only.
#include <GLES3/gl3.h>
// The extension constants must follow the core header.
#include <GLES2/gl2ext.h>

// Compiling and linking the renderer's GLSL ES 1.00 programs.
#pragma once
#include <GLES2/gl2.h>

#include <initializer_list>

namespace kapur {

struct AttributeBinding {
    GLuint location;
    const char* name;
};

// Compiles both stages and links them with the given attribute locations. Returns the program
// name, or 0 with the compiler's message in the log.
GLuint buildProgram(const char* vertexSource, const char* fragmentSource,
                    std::initializer_list<AttributeBinding> attributes);

}  // namespace kapur

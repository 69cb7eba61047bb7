/*
 * Builds a GL program from two shader sources: each stage is compiled, attribute locations are
 * fixed, and the result is linked. A failing step logs the driver's message and deletes the
 * objects made so far, so 0 leaves nothing to free. It needs a current GL context, and the caller
 * owns the returned program.
 */
#include "gl_program.h"

#include <string>

#include "kapur/log.h"

namespace kapur {
namespace {

std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // GL counts the terminating null in the length, so 1 means an empty message.
    if (length <= 1) return "(no message)";
    std::string text(size_t(length), '\0');
    if (isProgram) glGetProgramInfoLog(object, length, nullptr, &text[0]);
    else glGetShaderInfoLog(object, length, nullptr, &text[0]);
    // Cuts the text at the first null, which the driver writes inside the buffer.
    text.resize(text.find('\0') == std::string::npos ? text.size() : text.find('\0'));
    return text;
}

GLuint compileShader(GLenum stage, const char* source) {
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        log("GL %s shader does not compile: %s", stage == GL_VERTEX_SHADER ? "vertex" : "fragment",
            infoLog(shader, false).c_str());
        // The log has to be read before this, while the shader still exists.
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GLuint buildProgram(const char* vertexSource, const char* fragmentSource,
                    std::initializer_list<AttributeBinding> attributes) {
    GLuint vertex = compileShader(GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = compileShader(GL_FRAGMENT_SHADER, fragmentSource);
    // Both stages are compiled before this test, so errors in both reach the log in one run.
    if (!vertex || !fragment) {
        if (vertex) glDeleteShader(vertex);
        if (fragment) glDeleteShader(fragment);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    // Locations take effect only at the next link, so they must be bound before it.
    for (const AttributeBinding& binding : attributes) glBindAttribLocation(program, binding.location, binding.name);
    glLinkProgram(program);
    // The program keeps the compiled stages alive; these names are no longer needed.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        log("GL program does not link: %s", infoLog(program, true).c_str());
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

}  // namespace kapur

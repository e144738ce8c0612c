/*
 * Compiles and links a vertex and a fragment shader and caches uniform locations by name. A failed
 * build deletes the GL objects made so far before it throws, because the destructor does not run
 * for a half-built object. The set() calls write to the program in use, so use() must come first.
 */
#include "platform/render/gl/GlProgram.h"

#include <stdexcept>
#include <vector>

namespace lv {

namespace {

std::string infoLog(GLuint id, bool program) {
    GLint length = 0;
    program ? glGetProgramiv(id, GL_INFO_LOG_LENGTH, &length)
            : glGetShaderiv(id, GL_INFO_LOG_LENGTH, &length);
    // GL's length includes the closing zero; at least one zeroed char keeps the result a valid
    // empty string when there is no log.
    std::vector<char> text(size_t(std::max(length, 1)));
    program ? glGetProgramInfoLog(id, length, nullptr, text.data())
            : glGetShaderInfoLog(id, length, nullptr, text.data());
    return text.data();
}

GLuint compile(const std::string& name, GLenum stage, const char* source) {
    const GLuint id = glCreateShader(stage);
#ifdef __EMSCRIPTEN__
    // WebGL 2: the same programs in GLSL ES 3.00, which has no default float or shadow precision.
    const char* sources[] = {"#version 300 es\nprecision highp float;\nprecision highp int;\n"
                             "precision highp sampler2DShadow;\n",
                             source};
#else
    const char* sources[] = {"#version 330 core\n", source};
#endif
    // The version line must come before all other source, so it goes in as the first string. Null
    // lengths mean both strings end in a zero.
    glShaderSource(id, 2, sources, nullptr);
    glCompileShader(id);
    GLint ok = 0;
    glGetShaderiv(id, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        const std::string log = infoLog(id, false);
        glDeleteShader(id);
        throw std::runtime_error("shader '" + name + "' (" +
                                 (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                                 ") does not compile: " + log);
    }
    return id;
}

} // namespace

GlProgram::GlProgram(std::string name, const char* vertexSource, const char* fragmentSource)
    : name_(std::move(name)) {
    const GLuint vs = compile(name_, GL_VERTEX_SHADER, vertexSource);
    GLuint fs = 0;
    try {
        fs = compile(name_, GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        glDeleteShader(vs);
        throw;
    }
    id_ = glCreateProgram();
    glAttachShader(id_, vs);
    glAttachShader(id_, fs);
    glLinkProgram(id_);
    // This only marks the shaders: they live on while attached and go when the program does.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
        const std::string log = infoLog(id_, true);
        glDeleteProgram(id_);
        throw std::runtime_error("shader '" + name_ + "' does not link: " + log);
    }
}

GlProgram::~GlProgram() {
    glDeleteProgram(id_);
}

GLint GlProgram::uniform(const char* name) {
    auto it = uniforms_.find(name);
    // A name the program lacks gives -1, which is cached as well and which glUniform ignores, so a
    // misspelt uniform raises no error.
    if (it == uniforms_.end()) it = uniforms_.emplace(name, glGetUniformLocation(id_, name)).first;
    return it->second;
}

} // namespace lv

/*
 * Draws batches of triangles with GL programs that are put together from text. The programs share
 * one vertex shader; a fragment shader is a common start, the statement for the shading and, with
 * an oval, a factor that fades its edge. drawTriangles finds the program for that pair, builds it
 * at first need, sets the oval's uniforms and lets GL read the vertices straight from the caller's
 * memory.
 */
#include "Render/Shaders.h"

#include <GLES2/gl2.h>
#include <string>

#include "Core/Log.h"

namespace engine {
namespace {

// Attribute locations, the same in every program, so that feed need not ask a program for them.
enum Attribute : GLuint { kPosition, kTexel, kLimits, kColour };

constexpr const char* kVertexSource = R"(
attribute vec2 position, texelIn;
attribute vec4 limitsIn, colourIn;
varying vec2 texel;
varying vec4 limits, colour;
void main() {
    gl_Position = vec4(position, 0.0, 1.0);
    texel = texelIn;
    limits = limitsIn;
    colour = colourIn;
})";

// Leaves main open for build to close. In inOval the edge lies at distance 1: with a radius of 10,
// a pixel at 0.95 gets 0.05 * 10 + 0.5 = 1, one at 1.0 gets 0.5 and one at 1.05 gets 0.
constexpr const char* kFragmentStart = R"(
precision highp float;
uniform highp sampler2D picture;
uniform mat3 toUnit;
uniform float radius;
varying vec2 texel;
varying vec4 limits, colour;
// Leans towards the larger mipmap, which is the sharper.
const float bias = -0.3;
float inOval() {
    float fromCentre = length((toUnit * vec3(gl_FragCoord.xy, 1.0)).xy);
    return clamp((1.0 - fromCentre) * radius + 0.5, 0.0, 1.0);
}
void main() {
)";

const char* statementFor(Shading shading) {
    switch (shading) {
        case Shading::Solid: return "gl_FragColor = colour;";
        case Shading::Picture: return "gl_FragColor = colour * texture2D(picture, texel, bias);";
        case Shading::PicturePart:
            return "gl_FragColor ="
                   "    colour * texture2D(picture, clamp(texel, limits.xy, limits.zw), bias);";
        case Shading::Glyphs: return "gl_FragColor = colour * texture2D(picture, texel).a;";
        case Shading::Mask: return "if (inOval() <= 0.0) discard; gl_FragColor = colour;";
    }
    return "";
}

void attach(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // The shader is only marked here; GL keeps it for as long as it is attached to the program.
    glDeleteShader(shader);
}

GLuint build(Shading shading, bool hasOval) {
    const std::string fragmentSource = std::string(kFragmentStart) + statementFor(shading) +
                                       (hasOval ? "gl_FragColor *= inOval(); }" : "}");
    const GLuint program = glCreateProgram();
    attach(program, GL_VERTEX_SHADER, kVertexSource);
    attach(program, GL_FRAGMENT_SHADER, fragmentSource.c_str());
    // Locations count from the next link on, so they must be bound before it.
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kTexel, "texelIn");
    glBindAttribLocation(program, kLimits, "limitsIn");
    glBindAttribLocation(program, kColour, "colourIn");
    glLinkProgram(program);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        // A program that failed keeps its name in the map, so it is neither built nor reported
        // again at each draw.
        std::array<char, 512> reason{};
        glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
        logWarning(std::string("Cannot build a shader: ") + reason.data());
    }
    return program;
}

// Bytes are normalised, so 255 arrives as 1.0. The pointer is into client memory, so no array
// buffer may be bound and the vertices must live until glDrawArrays.
void feed(Attribute attribute, GLint count, GLenum type, const void* first) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex), first);
}

}  // namespace

Shaders::~Shaders() {
    for (const auto& [kind, program] : programs_) glDeleteProgram(program);
}

void Shaders::drawTriangles(std::span<const Vertex> vertices, Shading shading,
                            const std::optional<Oval>& oval) {
    // A new entry starts as 0, which is no program's name.
    GLuint& program = programs_[{shading, oval.has_value()}];
    if (!program) program = build(shading, oval.has_value());
    glUseProgram(program);
    if (oval) {
        glUniformMatrix3fv(glGetUniformLocation(program, "toUnit"), 1, GL_FALSE,
                           oval->toUnit.data());
        glUniform1f(glGetUniformLocation(program, "radius"), oval->radius);
    }
    // Needs at least one vertex, as an empty span has no front.
    const Vertex& first = vertices.front();
    feed(kPosition, 2, GL_FLOAT, &first.position);
    feed(kTexel, 2, GL_FLOAT, &first.texel);
    feed(kLimits, 4, GL_FLOAT, &first.limits);
    feed(kColour, 4, GL_UNSIGNED_BYTE, &first.colour);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
}

}  // namespace engine

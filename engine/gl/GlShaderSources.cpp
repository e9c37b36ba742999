/*
 * Holds the GLSL text of the built-in program: one vertex shader shared by a blended and an opaque
 * fragment shader, with input names that GlBackend looks up by string.
 */
#include "engine/gl/GlShaderSources.h"

namespace engine::gl {

const char* const kBuiltinVertexShader = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_MVPMatrix;
#ifdef GL_ES
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
#else
varying vec4 v_color;
varying vec2 v_texCoord;
#endif
void main() {
    gl_Position = u_MVPMatrix * a_position;
    v_color = a_color;
    v_texCoord = a_texCoord;
}
)";

// With ALPHA_ONE defined, the colour is written with alpha 1.
const char* const kBuiltinFragmentShader = R"(
#ifdef GL_ES
precision lowp float;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
#else
varying vec4 v_color;
varying vec2 v_texCoord;
#endif
uniform sampler2D u_texture;
void main() {
    vec4 color = v_color * texture2D(u_texture, v_texCoord);
#ifdef ALPHA_ONE
    color.a = 1.0;
#endif
    gl_FragColor = color;
}
)";

// The define goes in front of the whole source, which works because that source has no #version
// line, which would have to come first.
const std::string kBuiltinOpaqueFragmentShader = std::string("#define ALPHA_ONE\n") + kBuiltinFragmentShader;

}  // namespace engine::gl

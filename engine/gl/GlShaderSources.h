#pragma once
#include <string>

namespace engine::gl {

// The built-in program: vertex colour times the texel (a white texel when a draw has no texture).
extern const char* const kBuiltinVertexShader;
extern const char* const kBuiltinFragmentShader;
// The same colour with alpha 1: what premultiplied blending of that colour onto opaque black gives.
extern const std::string kBuiltinOpaqueFragmentShader;

}  // namespace engine::gl

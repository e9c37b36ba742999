#pragma once

namespace engine::gl {

// The built-in program: vertex colour times the texel (a white texel when a draw has no texture).
extern const char* const kBuiltinVertexShader;
extern const char* const kBuiltinFragmentShader;

}  // namespace engine::gl

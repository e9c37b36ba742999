#pragma once
#include <string>

#include "engine/Ref.h"

namespace engine {
class Program;
class ProgramState;
}  // namespace engine

namespace ccx {

// The two source texts of a GLSL ES 1.00 shader, each behind a common prefix, and the program built
// from them on the renderer's backend.
class CCxShader : public engine::Ref {
public:
    // Null on failure (a file that cannot be read).
    static CCxShader* createWithByteArrays(const char* vert, const char* frag, const std::string& name,
                                           const std::string& prefix);
    static CCxShader* createWithFilenames(const std::string& vert, const std::string& frag, const std::string& name,
                                          const std::string& prefix);
    ~CCxShader() override = default;

    // The sources become prefix + the texts of the two files (looked up through the search paths);
    // false when either is missing (reported).
    virtual bool initWithFilenames(const std::string& vert, const std::string& frag, const std::string& name,
                                   const std::string& prefix);
    // The sources become prefix + vert and prefix + frag; always succeeds (null texts count as empty).
    virtual bool initWithByteArrays(const char* vert, const char* frag, const std::string& name,
                                    const std::string& prefix);

    // A new program compiled from the two texts on every call (autoreleased); null when it does not
    // compile or link.
    engine::Program* getOrCreateProgram();
    // A fresh program state over a new program; null when the program cannot be built.
    engine::ProgramState* getOrCreateProgramState();

    const std::string& getVertSource() const { return m_vertSource; }
    const std::string& getFragSource() const { return m_fragSource; }
    const std::string& getName() const { return m_name; }

protected:
    CCxShader() = default;

private:
    std::string m_vertSource;
    std::string m_fragSource;
    std::string m_name;
};

}  // namespace ccx

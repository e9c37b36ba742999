#include "engine/Diagnostics.h"

namespace engine {

namespace {
DiagnosticHandler& handler() {
    static DiagnosticHandler h;
    return h;
}
}  // namespace

void setDiagnosticHandler(DiagnosticHandler h) {
    handler() = std::move(h);
}

void reportProblem(const std::string& message) {
    if (handler()) handler()(message);
}

}  // namespace engine

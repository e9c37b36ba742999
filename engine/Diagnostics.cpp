/*
 * Passes problem messages to one replaceable handler and remembers those already reported once.
 */
#include "engine/Diagnostics.h"

#include <unordered_set>

namespace engine {

namespace {
// Built on first use, so a report made during static initialisation finds a constructed handler.
DiagnosticHandler& handler() {
    static DiagnosticHandler h;
    return h;
}

std::unordered_set<std::string>& reportedOnce() {
    static std::unordered_set<std::string> messages;
    return messages;
}
}  // namespace

void setDiagnosticHandler(DiagnosticHandler h) {
    handler() = std::move(h);
    reportedOnce().clear();
}

void reportProblem(const std::string& message) {
    if (handler()) handler()(message);
}

void reportProblemOnce(const std::string& message) {
    if (handler() && reportedOnce().insert(message).second) handler()(message);
}

}  // namespace engine

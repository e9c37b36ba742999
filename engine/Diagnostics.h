#pragma once
#include <functional>
#include <string>

namespace engine {

// The engine prints nothing itself. Loading failures (a missing file, a malformed property list, a
// frame name not in the cache) are reported through this handler; hosts and tools install one that
// writes to stderr, tests may install one that records.
using DiagnosticHandler = std::function<void(const std::string& message)>;

void setDiagnosticHandler(DiagnosticHandler handler);
void reportProblem(const std::string& message);
// Reports `message` unless the same message was reported before since the handler was installed:
// content that is missing or damaged is reported once, however often it is asked for.
void reportProblemOnce(const std::string& message);

}  // namespace engine

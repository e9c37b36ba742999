#pragma once
#include <string>
#include <vector>

class AuditDriver;

// The screens the audit brings up, as a table: a name, the builder that drives the game there from
// wherever it is, and the builder's argument (a progress, a stage, a corner, a question...). A
// builder returns false, with the reason in the driver's error, when the screen does not come.
struct AuditScreenRow {
    std::string name;
    bool (*build)(AuditDriver& driver, int argument);
    int argument;
};

// Every screen and state a player can reach, in the order the audit visits them.
std::vector<AuditScreenRow> auditScreenRows();

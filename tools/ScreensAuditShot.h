#pragma once
#include "tools/ScreensAuditFinding.h"
#include "tools/ScreensAuditImage.h"

class AuditDriver;

// Audits the screen now running, without advancing it: draws it as the player sees it (`seen`),
// reads its scene graph, draws it again with the labels' shadows off and with the labels hidden for
// the text checks, and without the lens and the HUD for the lens check. False with the reason in
// `error` when the frame cannot be read.
bool auditRunningScreen(AuditDriver& driver, int width, int height, AuditImage& seen, AuditFindings& findings,
                        std::string& error);

#pragma once
#include <sys/types.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "desktop/PrintingBridge.h"

namespace desktop {

// The platform bridge of the desktop host (on what PrintingBridge shows of every host):
// - web pages and the review page open with xdg-open when $PATH has one; otherwise they are printed;
// - a shared text goes to the clipboard when the host has one, and is printed.
class DesktopBridge : public PrintingBridge {
public:
    // Puts a text on the clipboard; false when it could not. Empty when the host has no clipboard.
    using Clipboard = std::function<bool(const std::string& text)>;

    DesktopBridge(std::FILE* out, Clipboard clipboard);

    void requestSendSnsMsg(int kind, const char* text, engine::Image* image) override;

private:
    void openWebLink(const char* what, const std::string& url, const std::string& shown) override;
    // Collects the openers that have ended.
    void reapOpeners();

    Clipboard m_clipboard;
    std::vector<pid_t> m_openers;  // started and not yet collected
};

}  // namespace desktop

#pragma once
#include <string>

#include "desktop/PrintingBridge.h"

namespace web {

// The platform bridge of the web host (on what desktop::PrintingBridge shows of every host, printed to
// the console), so that what the game asks of a phone's platform shows in the page (page/bridge.js):
// - when the game quits, the page returns to its title with a note;
// - web pages and the review page open in a new tab;
// - a shared text goes to the browser's share sheet where it has one, else to the clipboard.
class WebBridge : public desktop::PrintingBridge {
public:
    WebBridge();

    void requestSendSnsMsg(int kind, const char* text, engine::Image* image) override;

private:
    void openWebLink(const char* what, const std::string& url, const std::string& shown) override;
};

}  // namespace web

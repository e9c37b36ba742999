#pragma once
#include <string>

#include "app/CxPlatformBridgeAbstruct.h"

namespace web {

// The platform bridge of the web host, so that what the game asks of a phone's platform shows in the
// page (page/bridge.js):
// - quitting sets a flag on which the host ends the run (the background notice, which saves), and the
//   page then returns to its title with a note;
// - web pages and the review page (the string table's "market_url_long_and") open in a new tab, for
//   http and https links only;
// - a shared text goes to the browser's share sheet where it has one, else to the clipboard;
// - leaderboard, chat and advertisement requests print one line each.
// Every line goes to the console (stdout), starting with "[zellrun] ".
class WebBridge : public CxPlatformBridgeAbstruct {
public:
    void requestFinish() override;
    void requestWeb(const char* url) override;
    void requestReview() override;
    // The leaderboard requests print their lines, so the ranking buttons stay enabled.
    bool isValidScoreBoard() override;
    void requestSendRecordToScoreBoard() override;
    void requestShowScoreBoard() override;
    void requestSendSnsMsg(int kind, const char* text, engine::Image* image) override;
    void requestShowChat() override;
    void requestShowBannerAd() override;
    void requestShowWallAd(int kind) override;

    bool isFinishRequested() const { return m_finishRequested; }

private:
    // `what` ("web page", "review page") names the request in the printed line.
    void openLink(const char* what, const std::string& url);
    void print(const std::string& line);

    bool m_finishRequested = false;
};

}  // namespace web

#pragma once
#include <cstdio>
#include <string>

#include "app/CxPlatformBridgeAbstruct.h"

namespace desktop {

// What the desktop and web hosts' platform bridges share, so that what the game asks of a phone's
// platform shows as a line each:
// - quitting sets a flag on which the host's run ends, as a phone leaves the game (the background
//   notice, which saves, then exit);
// - web pages and the review page (the string table's "market_url_long_and") go to the host's
//   opener, for http and https links only; any other link is printed as not opened;
// - leaderboard, chat and advertisement requests print one line each.
// Every line goes to `out`, starting with "[zellrun] ". The host's bridge opens links and shares texts.
class PrintingBridge : public CxPlatformBridgeAbstruct {
public:
    explicit PrintingBridge(std::FILE* out);

    void requestFinish() override;
    void requestWeb(const char* url) override;
    void requestReview() override;
    // The leaderboard requests print their lines, so the ranking buttons stay enabled.
    bool isValidScoreBoard() override;
    void requestSendRecordToScoreBoard() override;
    void requestShowScoreBoard() override;
    void requestShowChat() override;
    void requestShowBannerAd() override;
    void requestShowWallAd(int kind) override;

    bool isFinishRequested() const { return m_finishRequested; }

protected:
    void print(const std::string& line);
    // Opens `url`, an http or https link; `what` ("web page", "review page") names the request and
    // `shown` is the link as it may be printed.
    virtual void openWebLink(const char* what, const std::string& url, const std::string& shown) = 0;

private:
    void openLink(const char* what, const std::string& url);

    std::FILE* m_out;
    bool m_finishRequested = false;
};

}  // namespace desktop

/*
 * Gives every method an empty or false default instead of leaving it pure virtual. The class can
 * therefore be instantiated, and a platform's bridge overrides just the services it offers.
 */
#include "app/CxPlatformBridgeAbstruct.h"

void CxPlatformBridgeAbstruct::onLaunch() {}

void CxPlatformBridgeAbstruct::requestFinish() {}

void CxPlatformBridgeAbstruct::requestWeb(const char*) {}

void CxPlatformBridgeAbstruct::requestReview() {}

bool CxPlatformBridgeAbstruct::isValidScoreBoard() {
    return false;
}

void CxPlatformBridgeAbstruct::requestSendRecordToScoreBoard() {}

void CxPlatformBridgeAbstruct::requestSendRecordToAchievement() {}

void CxPlatformBridgeAbstruct::requestShowScoreBoard() {}

bool CxPlatformBridgeAbstruct::isValidSns(int) {
    return false;
}

void CxPlatformBridgeAbstruct::requestSendSnsMsg(int, const char*, engine::Image*) {}

void CxPlatformBridgeAbstruct::requestShowChat() {}

void CxPlatformBridgeAbstruct::requestShowBannerAd() {}

void CxPlatformBridgeAbstruct::requestShowWallAd(int) {}

/*
 * Makes the title, game and ending scenes that the router hands out, and registers the three
 * makers with the program-wide router. A maker returns null when its scene cannot be created, so
 * whoever calls one has to check the result.
 */
#include "delegate/CxSceneMakers.h"

#include "ending/CxSceneEnding.h"
#include "play/CxSceneVantoGame.h"
#include "title/CxSceneTitle.h"

namespace {

CxScene* makeTitle(CxSceneRouter::TitlePage page) {
    CxSceneTitle* title = CxSceneTitle::create();
    if (!title) return nullptr;
    switch (page) {
        // The menu needs no call: the title stays as it was created.
        case CxSceneRouter::TitlePage::kMenu:
            break;
        case CxSceneRouter::TitlePage::kSelect:
            title->showSelect();
            break;
        case CxSceneRouter::TitlePage::kWorld:
            title->showWorld();
            break;
    }
    return title;
}

CxScene* makePlay(unsigned stage) {
    CxSceneVantoGame* game = CxSceneVantoGame::create();
    // A game that refuses its stage also gives null, so no caller receives a game scene that
    // failed to start.
    if (!game || !game->start(stage, CxSceneVantoGame::kShowHowto)) return nullptr;
    return game;
}

CxScene* makeEnding(int kind) {
    CxSceneEnding* ending = CxSceneEnding::create();
    if (!ending) return nullptr;
    ending->start(kind);
    return ending;
}

}  // namespace

CxSceneRouter::Makers screenSceneMakers() {
    CxSceneRouter::Makers makers;
    makers.title = makeTitle;
    makers.play = makePlay;
    makers.ending = makeEnding;
    return makers;
}

void fillSceneRouter() {
    CxSceneRouter::m_thisGlobal.setMakers(screenSceneMakers());
}

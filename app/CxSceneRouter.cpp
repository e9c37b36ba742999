/*
 * Forwards each request to its stored maker, testing it first because calling an empty
 * std::function throws; an empty maker gives null instead.
 */
#include "app/CxSceneRouter.h"

CxSceneRouter CxSceneRouter::m_thisGlobal;

void CxSceneRouter::setMakers(const Makers& makers) {
    m_makers = makers;
}

CxScene* CxSceneRouter::makeTitle(TitlePage page) const {
    return m_makers.title ? m_makers.title(page) : nullptr;
}

CxScene* CxSceneRouter::makePlay(unsigned stage) const {
    return m_makers.play ? m_makers.play(stage) : nullptr;
}

CxScene* CxSceneRouter::makeEnding(int kind) const {
    return m_makers.ending ? m_makers.ending(kind) : nullptr;
}

/*
 * Answers the Java activity's native calls from the global progress model and screen utility,
 * keeping no state here. The VM links these functions by the JNI naming scheme of package, class
 * and method, so a rename on either side breaks the link.
 */
#include "platform/ZellrunActivityNatives.h"

#include "ccx/CCxUtilScreen.h"
#include "progress/CxGameEntity.h"

extern "C" {

JNIEXPORT jint JNICALL Java_com_pellan_vomal_zellrun_ZellrunActivity_getBootCount(JNIEnv*, jobject) {
    return static_cast<jint>(CxGameEntity::m_thisGlobal.m_bootCount);
}

JNIEXPORT jfloat JNICALL Java_com_pellan_vomal_zellrun_ZellrunActivity_getViewScale(JNIEnv*, jobject) {
    return ccx::CCxUtilScreen::m_thisGlobal.m_viewScale;
}

JNIEXPORT jint JNICALL Java_com_pellan_vomal_zellrun_ZellrunActivity_getRecordForRanking(JNIEnv*, jobject,
                                                                                          jint board) {
    // A negative board becomes a huge unsigned number, -1 turning into 4294967295, so it counts as
    // out of range.
    return CxGameEntity::m_thisGlobal.getRecordForRanking(static_cast<unsigned>(board));
}

JNIEXPORT jint JNICALL Java_com_pellan_vomal_zellrun_ZellrunActivity_setSyncedRecordForRanking(JNIEnv*, jobject,
                                                                                                jint board) {
    return CxGameEntity::m_thisGlobal.setSyncedRecordForRanking(static_cast<unsigned>(board), 0) ? 1 : 0;
}

JNIEXPORT jint JNICALL Java_com_pellan_vomal_zellrun_ZellrunActivity_getRecordForRanking2nd(JNIEnv*, jobject) {
    return 0;
}
}

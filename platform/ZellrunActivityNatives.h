#pragma once
#include <jni.h>

// The native methods of the Java activity "com/pellan/vomal/zellrun/ZellrunActivity". They read
// and change the progress model and the screen utility, so Java calls them on the game's thread.
// Neither the environment nor the calling object is read.
extern "C" {

// The progress model's boot count.
JNIEXPORT jint JNICALL Java_com_pellan_vomal_zellrun_ZellrunActivity_getBootCount(JNIEnv* env, jobject thiz);
// The view's scale from design units to screen pixels.
JNIEXPORT jfloat JNICALL Java_com_pellan_vomal_zellrun_ZellrunActivity_getViewScale(JNIEnv* env, jobject thiz);
// The value to submit to leaderboard `board`: 0 for a board out of 0..7 or already submitted.
JNIEXPORT jint JNICALL Java_com_pellan_vomal_zellrun_ZellrunActivity_getRecordForRanking(JNIEnv* env, jobject thiz,
                                                                                          jint board);
// Marks leaderboard `board` submitted: 1 when it was marked, 0 for a board out of range.
JNIEXPORT jint JNICALL Java_com_pellan_vomal_zellrun_ZellrunActivity_setSyncedRecordForRanking(JNIEnv* env,
                                                                                                jobject thiz,
                                                                                                jint board);
// No second set of leaderboard values is offered: always 0.
JNIEXPORT jint JNICALL Java_com_pellan_vomal_zellrun_ZellrunActivity_getRecordForRanking2nd(JNIEnv* env,
                                                                                             jobject thiz);
}

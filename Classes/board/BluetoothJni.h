// The board's function layer over the host (unmangled names), its receiver registration, and the
// natives through which the host delivers board events.
#pragma once

#include "board/CCBluetoothDelegate.h"
#include "host/JniHelper.h"

extern "C"
{
    void setDelegateJni(bluetooth_plugin::CCBluetoothDelegate* delegate);
    void startLeScanJni();
    void manualConnectJni();
    // Takes over `data` (allocated with new[]): it is released after the host call, also when the host
    // has no such method.
    void sendCommandJni(unsigned char* data, int length);
    bool getBLeConnectStateJni();

    // The natives of the host activity class.
    void Java_org_darts_host_DartsActivity_notification(host::JNIEnv* env, host::jobject thiz, host::jbyteArray data);
    void Java_org_darts_host_DartsActivity_nativeCalledFromBluetoothManager(host::JNIEnv* env, host::jobject thiz,
                                                                            host::jstring text);
    void Java_org_darts_host_DartsActivity_nativeCalledonConnectionResult(host::JNIEnv* env, host::jobject thiz,
                                                                          host::jboolean connected);
}

// The board's function layer over the host (unmangled names), its receiver registration, and the
// natives through which the host delivers board events.
#pragma once

#include "host/JniHelper.h"

namespace bluetooth_plugin
{
class CCBluetoothDelegate;

// Empties the board receiver registration when `delegate` is the registered one; every receiver
// calls it (through its base destructor) when it goes away.
void clearDelegateIf(CCBluetoothDelegate* delegate);
// The registered receiver, or null.
CCBluetoothDelegate* currentDelegate();
} // namespace bluetooth_plugin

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

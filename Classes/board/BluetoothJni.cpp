// The board's function layer: host calls for scan, connect, commands and the link state, and the board
// natives that hand each event to the one registered receiver.
#include "board/BluetoothJni.h"

#include "engine/Log.h"
#include "host/JniHelper.h"

#include <memory>
#include <new>

using host::JniHelper;
using host::JniMethodInfo;

namespace
{

// The one board receiver; not owned.
bluetooth_plugin::CCBluetoothDelegate* _delegate = nullptr;

// Calls a static host method that returns nothing. A failed lookup ends quietly, so callers get no
// sign that the request was not made.
void callStaticVoid(const char* method, const char* signature, const std::vector<host::JValue>& args = {})
{
    JniMethodInfo info;
    if (!JniHelper::getStaticMethodInfo(info, host::kActivityClass, method, signature))
    {
        return;
    }
    JniHelper::callStaticVoidMethod(info, args);
    JniHelper::deleteLocalRef(info.classID);
}

} // namespace

namespace bluetooth_plugin
{

// The comparison protects a successor. If A registers, then B, and A is destroyed afterwards, A no
// longer matches and B goes on receiving events.
void clearDelegateIf(CCBluetoothDelegate* delegate)
{
    if (delegate != nullptr && _delegate == delegate)
    {
        setDelegateJni(nullptr);
    }
}

CCBluetoothDelegate* currentDelegate()
{
    return _delegate;
}

} // namespace bluetooth_plugin

extern "C"
{

    // Keeps a bare pointer and replaces the earlier receiver without telling it. With null the
    // natives below drop their events.
    void setDelegateJni(bluetooth_plugin::CCBluetoothDelegate* delegate)
    {
        _delegate = delegate;
    }

    void startLeScanJni()
    {
        callStaticVoid("startLeScan", "()V");
    }

    void manualConnectJni()
    {
        callStaticVoid("manualConnect", "()V");
    }

    void sendCommandJni(unsigned char* data, int length)
    {
        // Takes ownership before the first check, so the early returns release the buffer too.
        std::unique_ptr<unsigned char[]> owned(data);
        // Null is what the light builders return when allocation fails. A length of zero passes
        // and sends an empty array.
        if (data == nullptr || length < 0)
        {
            return;
        }
        JniMethodInfo info;
        if (!JniHelper::getStaticMethodInfo(info, host::kActivityClass, "sendCommand", "([B)V"))
        {
            return;
        }
        host::jbyteArray array = JniHelper::newByteArray(data, length);
        JniHelper::callStaticVoidMethod(info, {array});
        // JNI local references otherwise last until control returns to the host, so repeated sends
        // within one native call would pile them up.
        JniHelper::deleteLocalRef(array);
        JniHelper::deleteLocalRef(info.classID);
    }

    bool getBLeConnectStateJni()
    {
        JniMethodInfo info;
        if (!JniHelper::getStaticMethodInfo(info, host::kActivityClass, "getBLeConnectState", "()Z"))
        {
            // A host without this method counts as not connected, so CCBluetooth::startLeScan
            // still goes on to ask for a scan.
            return false;
        }
        const bool connected = JniHelper::callStaticBooleanMethod(info);
        JniHelper::deleteLocalRef(info.classID);
        return connected;
    }

    void Java_org_darts_host_DartsActivity_notification(host::JNIEnv* env, host::jobject, host::jbyteArray data)
    {
        // Read once, so that the null test and the call below use the same pointer.
        bluetooth_plugin::CCBluetoothDelegate* receiver = _delegate;
        if (receiver == nullptr)
        {
            return;
        }
        engine::log("c++ notification");
        const host::jsize length = env->GetArrayLength(data);
        engine::log("c++ msg len:%d", length);
        // The receiver gets a copy it may not keep; the copy is released once it returns.
        std::unique_ptr<unsigned char[]> buffer(new (std::nothrow) unsigned char[static_cast<std::size_t>(length)]);
        // The non-throwing new gives null when memory runs out, and the message is dropped instead
        // of an exception leaving through the host's call. An empty message still gets a buffer
        // and is delivered with length 0.
        if (!buffer)
        {
            return;
        }
        // Host bytes are signed and the receiver reads them unsigned: a host byte of -1 arrives as
        // 255.
        env->GetByteArrayRegion(data, 0, length, reinterpret_cast<host::jbyte*>(buffer.get()));
        engine::log("bluetoorhDelegate->onResult");
        receiver->onDataResult(buffer.get(), length);
    }

    void Java_org_darts_host_DartsActivity_nativeCalledFromBluetoothManager(host::JNIEnv* env, host::jobject,
                                                                            host::jstring text)
    {
        bluetooth_plugin::CCBluetoothDelegate* receiver = _delegate;
        if (receiver == nullptr)
        {
            return;
        }
        const char* chars = env->GetStringUTFChars(text, nullptr);
        if (chars == nullptr)
        {
            return;
        }
        receiver->onTest(chars);
        // The characters are given back as soon as onTest returns, so a receiver that wants to
        // keep the text has to copy it.
        env->ReleaseStringUTFChars(text, chars);
    }

    void Java_org_darts_host_DartsActivity_nativeCalledonConnectionResult(host::JNIEnv*, host::jobject,
                                                                          host::jboolean connected)
    {
        bluetooth_plugin::CCBluetoothDelegate* receiver = _delegate;
        if (receiver == nullptr)
        {
            return;
        }
        engine::log("c++ onConnectionResult");
        // The host's boolean is a byte; only JNI_TRUE counts as connected, and other values are
        // reported as a lost link.
        receiver->onConnectionStateResult(connected == host::JNI_TRUE);
    }
}

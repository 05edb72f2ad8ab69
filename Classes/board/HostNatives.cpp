// The native registration: each native by name and JNI signature on the host class that declares it.
#include "board/HostNatives.h"

#include "board/BluetoothJni.h"
#include "board/ImagePickerJni.h"
#include "board/WebRTCJni.h"
#include "host/JniHelper.h"

namespace board
{

namespace
{

// Turns natives of different parameter lists into the one pointer type of the tables. The cast
// removes the compiler's check, so each signature string must be kept in step with its function by
// hand.
template <class Function>
host::NativeFunction native(Function* function)
{
    return reinterpret_cast<host::NativeFunction>(function);
}

} // namespace

void registerHostNatives()
{
    // In the signatures "[B" is a byte array, "Z" a boolean and "V" no result; names and
    // signatures must match the host's declarations exactly.
    const host::JNINativeMethod activity[] = {
        {"notification", "([B)V", native(&Java_org_darts_host_DartsActivity_notification)},
        {"nativeCalledFromBluetoothManager", "(Ljava/lang/String;)V",
         native(&Java_org_darts_host_DartsActivity_nativeCalledFromBluetoothManager)},
        {"nativeCalledonConnectionResult", "(Z)V",
         native(&Java_org_darts_host_DartsActivity_nativeCalledonConnectionResult)},
    };
    // The count is written by hand and has to follow the number of table entries.
    host::JniHelper::registerNatives(host::kActivityClass, activity, 3);

    const host::JNINativeMethod base[] = {
        {"nativeCalledOnConnectedToRoom", "()V",
         native(&Java_org_darts_host_HostActivity_nativeCalledOnConnectedToRoom)},
    };
    host::JniHelper::registerNatives(host::kActivityBaseClass, base, 1);

    const host::JNINativeMethod picker[] = {
        {"onImageSaved", "(Ljava/lang/String;)V", native(&Java_org_darts_host_ImagePicker_onImageSaved)},
    };
    host::JniHelper::registerNatives(host::kImagePickerClass, picker, 1);
}

} // namespace board

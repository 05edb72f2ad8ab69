// The native through which the host reports a stored picture: it becomes the custom event
// "ImagePickerEvent", whose user data is the picture's path as a zero-terminated `const char*` that
// lives until the dispatch returns.
#pragma once

#include "host/JniHelper.h"

extern "C"
{
    void Java_org_darts_host_ImagePicker_onImageSaved(host::JNIEnv* env, host::jclass clazz, host::jstring path);
}

// The picker native: the stored picture's path handed to the engine's custom event listeners.
#include "board/ImagePickerJni.h"

#include "engine/Director.h"

#include <string>

extern "C"
{

    void Java_org_darts_host_ImagePicker_onImageSaved(host::JNIEnv* env, host::jclass, host::jstring path)
    {
        const char* chars = env->GetStringUTFChars(path, nullptr);
        if (chars == nullptr)
        {
            return;
        }
        std::string text(chars);
        env->ReleaseStringUTFChars(path, chars);
        engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("ImagePickerEvent",
                                                                                   const_cast<char*>(text.c_str()));
    }
}

// The JNI call utility over the host stand-in's method table and objects.
#include "host/JniHelper.h"

#include "host/Host.h"

#include <algorithm>
#include <cstring>

namespace host
{

namespace
{

// Liveness is tested first so that a deleted reference is rejected before its kind is read.
bool isArray(jobject object)
{
    return Host::instance().isLive(object) && object->kind == HostObject::Kind::ByteArray;
}

// Shared by the static and instance lookups. On success `info.classID` holds a new local reference
// that must be deleted later; on failure `info` stays empty, so there is nothing to release.
bool lookUp(JniMethodInfo& info, const char* className, const char* methodName, const char* signature, bool isStatic)
{
    // This overwrites a `classID` left from an earlier lookup without freeing it, so delete that
    // reference before reusing `info`.
    info = JniMethodInfo{};
    if (className == nullptr || methodName == nullptr || signature == nullptr)
    {
        return false;
    }
    Host& host = Host::instance();
    jmethodID id = host.findMethod(className, methodName, signature, isStatic);
    // Method ids start at 1, which leaves 0 free to mean no matching row.
    if (id == 0)
    {
        return false;
    }
    info.env = host.env();
    info.classID = host.newObject(HostObject::Kind::Class, className);
    info.methodID = id;
    return true;
}

} // namespace

jbyteArray JNIEnv::NewByteArray(jsize length)
{
    // A negative length cast to `std::size_t` would become a huge allocation.
    if (length < 0)
    {
        return nullptr;
    }
    return Host::instance().newObject(HostObject::Kind::ByteArray, {},
                                      std::vector<unsigned char>(static_cast<std::size_t>(length)));
}

void JNIEnv::SetByteArrayRegion(jbyteArray array, jsize start, jsize length, const jbyte* bytes)
{
    // Both values are widened before the addition, so the sum cannot overflow `jsize`. With 4
    // bytes, start 2 and length 3 give 5 > 4 and nothing is copied, not even the part that fits;
    // start 4 and length 0 pass.
    if (!isArray(array) || start < 0 || length < 0 || bytes == nullptr ||
        static_cast<std::size_t>(start) + static_cast<std::size_t>(length) > array->bytes.size())
    {
        return;
    }
    // An empty array's storage may be null, and memcpy takes no null pointer even for no bytes.
    if (length > 0)
    {
        std::memcpy(array->bytes.data() + start, bytes, static_cast<std::size_t>(length));
    }
}

void JNIEnv::GetByteArrayRegion(jbyteArray array, jsize start, jsize length, jbyte* out)
{
    // A rejected range leaves `out` untouched, so the caller cannot tell it from a successful
    // read.
    if (!isArray(array) || start < 0 || length < 0 || out == nullptr ||
        static_cast<std::size_t>(start) + static_cast<std::size_t>(length) > array->bytes.size())
    {
        return;
    }
    if (length > 0)
    {
        std::memcpy(out, array->bytes.data() + start, static_cast<std::size_t>(length));
    }
}

jsize JNIEnv::GetArrayLength(jbyteArray array)
{
    return isArray(array) ? static_cast<jsize>(array->bytes.size()) : 0;
}

jstring JNIEnv::NewStringUTF(const char* text)
{
    // Null becomes an empty string because `std::string` cannot be built from a null pointer.
    return Host::instance().newObject(HostObject::Kind::String, text != nullptr ? text : "");
}

const char* JNIEnv::GetStringUTFChars(jstring text, jboolean* isCopy)
{
    if (isCopy != nullptr)
    {
        *isCopy = JNI_TRUE;
    }
    // Each borrow is to be paired with `ReleaseStringUTFChars`; outstanding ones show in
    // `liveStringChars()`.
    return Host::instance().borrowChars(text);
}

void JNIEnv::ReleaseStringUTFChars(jstring, const char* chars)
{
    // The buffer is found by its own address, so the string argument is not needed.
    Host::instance().returnChars(chars);
}

void JNIEnv::DeleteLocalRef(jobject object)
{
    if (object != nullptr)
    {
        Host::instance().deleteObject(object);
    }
}

JNIEnv* JniHelper::getEnv()
{
    return Host::instance().env();
}

bool JniHelper::getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature)
{
    return lookUp(info, className, methodName, signature, true);
}

bool JniHelper::getMethodInfo(JniMethodInfo& info, const char* className, const char* methodName, const char* signature)
{
    return lookUp(info, className, methodName, signature, false);
}

// `info.classID` is left alone here, so the caller still has to delete it.
void JniHelper::callStaticVoidMethod(JniMethodInfo& info, const std::vector<JValue>& args)
{
    Host::instance().invoke(info.methodID, nullptr, args);
}

bool JniHelper::callStaticBooleanMethod(JniMethodInfo& info, const std::vector<JValue>& args)
{
    JValue result = Host::instance().invoke(info.methodID, nullptr, args);
    // `get_if` gives null when the result holds another type, as when the method's row has been
    // removed, and that reads as false.
    const bool* answer = std::get_if<bool>(&result);
    return answer != nullptr && *answer;
}

jobject JniHelper::callStaticObjectMethod(JniMethodInfo& info, const std::vector<JValue>& args)
{
    JValue result = Host::instance().invoke(info.methodID, nullptr, args);
    const jobject* answer = std::get_if<jobject>(&result);
    return answer != nullptr ? *answer : nullptr;
}

// Unlike the other call helpers, this one also releases `info.classID`.
std::string JniHelper::callStaticStringMethod(JniMethodInfo& info)
{
    jobject answer = callStaticObjectMethod(info);
    // The text is copied out before the reference that owns it is deleted.
    std::string text = readString(answer);
    deleteLocalRef(answer);
    deleteLocalRef(info.classID);
    // Cleared so that a second `deleteLocalRef` by the caller does nothing.
    info.classID = nullptr;
    return text;
}

void JniHelper::callVoidMethod(JniMethodInfo& info, jobject target, const std::vector<JValue>& args)
{
    Host::instance().invoke(info.methodID, target, args);
}

jbyteArray JniHelper::newByteArray(const unsigned char* data, int length)
{
    JNIEnv* env = getEnv();
    jbyteArray array = env->NewByteArray(length);
    // A negative length has already produced null; null `data` with a positive length leaves the
    // array zero-filled.
    if (array != nullptr && length > 0 && data != nullptr)
    {
        env->SetByteArrayRegion(array, 0, length, reinterpret_cast<const jbyte*>(data));
    }
    return array;
}

jstring JniHelper::newString(const std::string& text)
{
    // Passing the `std::string` directly keeps embedded zero characters, which a C string would
    // cut off.
    return Host::instance().newObject(HostObject::Kind::String, text);
}

std::vector<unsigned char> JniHelper::readBytes(jbyteArray array)
{
    return isArray(array) ? array->bytes : std::vector<unsigned char>{};
}

std::string JniHelper::readString(jstring text)
{
    return Host::instance().isLive(text) ? text->text : std::string();
}

void JniHelper::deleteLocalRef(jobject object)
{
    getEnv()->DeleteLocalRef(object);
}

void JniHelper::registerNatives(const char* className, const JNINativeMethod* methods, int count)
{
    if (className != nullptr)
    {
        Host::instance().registerNatives(className, methods, count);
    }
}

} // namespace host

// The JNI-like types of the host stand-in: handles, primitive types, the environment and the native table,
// shared by the host's object store and the call utility.
#pragma once

#include <cstdint>
#include <variant>

namespace host
{

// Class names of the host's three classes, as JNI spells them (slashes, no "L...;").
inline constexpr const char* kActivityClass = "org/darts/host/DartsActivity";
inline constexpr const char* kActivityBaseClass = "org/darts/host/HostActivity";
inline constexpr const char* kImagePickerClass = "org/darts/host/ImagePicker";

// Primitive types as the host's virtual machine sees them.
using jboolean = std::uint8_t;
using jbyte = std::int8_t;
using jint = std::int32_t;
using jsize = std::int32_t;
inline constexpr jboolean JNI_FALSE = 0;
inline constexpr jboolean JNI_TRUE = 1;

// A host-side object (class, string, byte array or the activity). Handles to it are local references
// owned by the caller until deleted; the host counts the ones still alive so that leaks show in tests.
struct HostObject;
using jobject = HostObject*;
using jclass = jobject;
using jstring = jobject;
using jbyteArray = jobject;

// Identifies one row of the host's method table; 0 is "no method".
using jmethodID = std::uint32_t;

// One argument or result of a host call.
using JValue = std::variant<std::monostate, bool, jint, jobject>;

// The environment handed to natives and used for the object operations of a call.
struct JNIEnv
{
    jbyteArray NewByteArray(jsize length);
    void SetByteArrayRegion(jbyteArray array, jsize start, jsize length, const jbyte* bytes);
    void GetByteArrayRegion(jbyteArray array, jsize start, jsize length, jbyte* out);
    jsize GetArrayLength(jbyteArray array);
    jstring NewStringUTF(const char* text);
    // The characters stay valid until ReleaseStringUTFChars; `isCopy` is set to true when given.
    const char* GetStringUTFChars(jstring text, jboolean* isCopy);
    void ReleaseStringUTFChars(jstring text, const char* chars);
    void DeleteLocalRef(jobject object); // null is ignored
};

// A native function as the system registers it: the cast back to its real type follows `signature`
// ("([B)V" takes a byte array, "(Ljava/lang/String;)V" a string, "(Z)V" a boolean, "()V" nothing;
// every native also takes the environment and the calling object or class first).
using NativeFunction = void (*)();
struct JNINativeMethod
{
    const char* name;
    const char* signature;
    NativeFunction fnPtr;
};

// The result of a lookup: the environment, a local reference to the class and the method's row.
struct JniMethodInfo
{
    JNIEnv* env = nullptr;
    jclass classID = nullptr;
    jmethodID methodID = 0;
};

} // namespace host

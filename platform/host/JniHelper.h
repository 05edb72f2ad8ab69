// The JNI call utility of the host stand-in: JNI-like handles, method lookup, calls and local references.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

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

class JniHelper
{
public:
    static JNIEnv* getEnv();

    // Looks a method up by class name, method name and JNI signature. On success `info` holds a new
    // local class reference that the caller deletes; on failure it is left empty and false returned.
    static bool getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature);
    static bool getMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                              const char* signature);

    // Calls on a looked-up method. A method removed since its lookup does nothing and answers the
    // neutral value (false, null, empty).
    static void callStaticVoidMethod(JniMethodInfo& info, const std::vector<JValue>& args = {});
    static bool callStaticBooleanMethod(JniMethodInfo& info, const std::vector<JValue>& args = {});
    // The result is a new local reference (or null) that the caller deletes.
    static jobject callStaticObjectMethod(JniMethodInfo& info, const std::vector<JValue>& args = {});
    // Calls a static method answering a string and returns its text; releases the answer and the
    // lookup's class reference, so the caller has nothing left to delete.
    static std::string callStaticStringMethod(JniMethodInfo& info);
    static void callVoidMethod(JniMethodInfo& info, jobject target, const std::vector<JValue>& args = {});

    // Object helpers; each new object is a local reference that the caller deletes.
    static jbyteArray newByteArray(const unsigned char* data, int length);
    static jstring newString(const std::string& text);
    static std::vector<unsigned char> readBytes(jbyteArray array);
    static std::string readString(jstring text);
    static void deleteLocalRef(jobject object);
    static void registerNatives(const char* className, const JNINativeMethod* methods, int count);
};

} // namespace host

// The JNI call utility of the host stand-in: JNI-like handles, method lookup, calls and local references.
#pragma once

#include "host/JniTypes.h"

#include <string>
#include <vector>

namespace host
{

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

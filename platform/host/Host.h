// The in-process stand-in of the Java host: its method table, objects, natives and recorded calls.
#pragma once

#include "host/JniHelper.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace host
{

struct HostObject
{
    enum class Kind
    {
        Class,
        String,
        ByteArray,
        Activity,
    };
    Kind kind = Kind::Class;
    std::string text; // class name or string contents
    std::vector<unsigned char> bytes;
};

// One argument of a recorded host call, decoded from the JNI value.
using CallArg = std::variant<bool, int, std::string, std::vector<unsigned char>>;

struct HostCall
{
    std::string className;
    std::string method;
    std::vector<CallArg> args;

    // "sendCommand(24 21 06 ...)", "startConnectWebRTC("room", true)".
    std::string describe() const;
};

class Host
{
public:
    using Handler = std::function<JValue(jobject self, const std::vector<JValue>& args)>;

    static Host& instance();

    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // Back to a fresh host: the full method table, no natives, no recorded calls, board absent and
    // disconnected, every local reference freed.
    void reset();

    // --- the method table ---
    void removeMethod(const std::string& className, const std::string& name);
    bool hasMethod(const std::string& className, const std::string& name) const;
    jmethodID findMethod(const std::string& className, const std::string& name, const std::string& signature,
                         bool isStatic) const;
    // Runs a method row and records the call; a row that is gone does nothing and answers nothing.
    JValue invoke(jmethodID method, jobject self, const std::vector<JValue>& args);

    // --- objects and local references ---
    JNIEnv* env() { return &env_; }
    jobject newObject(HostObject::Kind kind, std::string text = {}, std::vector<unsigned char> bytes = {});
    void deleteObject(jobject object);
    bool isLive(jobject object) const;
    std::size_t liveLocalRefs() const { return objects_.size(); }
    std::size_t liveStringChars() const { return borrowedChars_.size(); }
    const char* borrowChars(jstring text);
    void returnChars(const char* chars);

    // --- recorded calls ---
    const std::vector<HostCall>& calls() const { return calls_; }
    std::vector<HostCall> callsTo(const std::string& method) const;
    void clearCalls() { calls_.clear(); }

    // --- the device ---
    void setCountry(const std::string& country) { country_ = country; }

    // --- natives registered by the system ---
    void registerNatives(const std::string& className, const JNINativeMethod* methods, int count);
    bool hasNative(const std::string& className, const std::string& name) const;

private:
    Host();

    struct Method
    {
        std::string className;
        std::string name;
        std::string signature;
        bool isStatic = true;
        Handler handler;
    };
    struct Native
    {
        std::string signature;
        NativeFunction function = nullptr;
    };

    void installMethods();
    void addMethod(const std::string& className, const std::string& name, const std::string& signature, bool isStatic,
                   Handler handler);
    const Native* native(const std::string& className, const std::string& name, const std::string& signature) const;

    JNIEnv env_;
    std::map<jmethodID, Method> methods_;
    jmethodID nextMethodId_ = 1;
    std::unordered_map<HostObject*, std::unique_ptr<HostObject>> objects_;
    std::unordered_map<const char*, std::unique_ptr<std::string>> borrowedChars_;
    std::map<std::pair<std::string, std::string>, Native> natives_;
    std::vector<HostCall> calls_;
    std::string country_;
};

} // namespace host

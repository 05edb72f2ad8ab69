// The host stand-in: method table, object bookkeeping, call recording and the natives it calls.
#include "host/Host.h"

#include <cstdio>

namespace host
{

namespace
{

std::string hexBytes(const std::vector<unsigned char>& bytes)
{
    std::string out;
    char pair[4];
    for (unsigned char byte : bytes)
    {
        if (!out.empty())
        {
            out += ' ';
        }
        std::snprintf(pair, sizeof pair, "%02x", byte);
        out += pair;
    }
    return out;
}

} // namespace

std::string HostCall::describe() const
{
    std::string out = method + "(";
    for (std::size_t i = 0; i < args.size(); ++i)
    {
        if (i > 0)
        {
            out += ", ";
        }
        const CallArg& arg = args[i];
        if (const bool* b = std::get_if<bool>(&arg))
        {
            out += *b ? "true" : "false";
        }
        else if (const int* n = std::get_if<int>(&arg))
        {
            out += std::to_string(*n);
        }
        else if (const std::string* text = std::get_if<std::string>(&arg))
        {
            out += "\"" + *text + "\"";
        }
        else
        {
            out += hexBytes(std::get<std::vector<unsigned char>>(arg));
        }
    }
    return out + ")";
}

Host& Host::instance()
{
    static Host host;
    return host;
}

Host::Host()
{
    reset();
}

void Host::reset()
{
    methods_.clear();
    nextMethodId_ = 1;
    objects_.clear();
    borrowedChars_.clear();
    natives_.clear();
    calls_.clear();
    country_ = "US";
    installMethods();
}

void Host::addMethod(const std::string& className, const std::string& name, const std::string& signature, bool isStatic,
                     Handler handler)
{
    methods_[nextMethodId_++] = Method{className, name, signature, isStatic, std::move(handler)};
}

void Host::installMethods()
{
    addMethod(kActivityClass, "getCountry", "()Ljava/lang/String;", true,
              [this](jobject, const std::vector<JValue>&) -> JValue
              { return newObject(HostObject::Kind::String, country_); });
}

void Host::removeMethod(const std::string& className, const std::string& name)
{
    for (auto it = methods_.begin(); it != methods_.end();)
    {
        if (it->second.className == className && it->second.name == name)
        {
            it = methods_.erase(it);
        }
        else
        {
            ++it;
        }
    }
}

bool Host::hasMethod(const std::string& className, const std::string& name) const
{
    for (const auto& [id, method] : methods_)
    {
        if (method.className == className && method.name == name)
        {
            return true;
        }
    }
    return false;
}

jmethodID Host::findMethod(const std::string& className, const std::string& name, const std::string& signature,
                           bool isStatic) const
{
    for (const auto& [id, method] : methods_)
    {
        if (method.className == className && method.name == name && method.signature == signature &&
            method.isStatic == isStatic)
        {
            return id;
        }
    }
    return 0;
}

JValue Host::invoke(jmethodID id, jobject self, const std::vector<JValue>& args)
{
    auto it = methods_.find(id);
    if (it == methods_.end())
    {
        return {};
    }
    HostCall call{it->second.className, it->second.name, {}};
    for (const JValue& value : args)
    {
        if (const bool* b = std::get_if<bool>(&value))
        {
            call.args.emplace_back(*b);
        }
        else if (const jint* n = std::get_if<jint>(&value))
        {
            call.args.emplace_back(static_cast<int>(*n));
        }
        else if (const jobject* object = std::get_if<jobject>(&value); object && isLive(*object))
        {
            if ((*object)->kind == HostObject::Kind::ByteArray)
            {
                call.args.emplace_back((*object)->bytes);
            }
            else
            {
                call.args.emplace_back((*object)->text);
            }
        }
        else
        {
            call.args.emplace_back(std::string());
        }
    }
    calls_.push_back(std::move(call));
    // The handler may change the table (a test hook, a reset): run a copy.
    Handler handler = it->second.handler;
    return handler ? handler(self, args) : JValue{};
}

jobject Host::newObject(HostObject::Kind kind, std::string text, std::vector<unsigned char> bytes)
{
    auto object = std::make_unique<HostObject>();
    object->kind = kind;
    object->text = std::move(text);
    object->bytes = std::move(bytes);
    jobject handle = object.get();
    objects_.emplace(handle, std::move(object));
    return handle;
}

void Host::deleteObject(jobject object)
{
    objects_.erase(object);
}

bool Host::isLive(jobject object) const
{
    return object != nullptr && objects_.count(object) != 0;
}

const char* Host::borrowChars(jstring text)
{
    if (!isLive(text))
    {
        return nullptr;
    }
    auto copy = std::make_unique<std::string>(text->text);
    const char* chars = copy->c_str();
    borrowedChars_.emplace(chars, std::move(copy));
    return chars;
}

void Host::returnChars(const char* chars)
{
    borrowedChars_.erase(chars);
}

std::vector<HostCall> Host::callsTo(const std::string& method) const
{
    std::vector<HostCall> out;
    for (const HostCall& call : calls_)
    {
        if (call.method == method)
        {
            out.push_back(call);
        }
    }
    return out;
}

void Host::registerNatives(const std::string& className, const JNINativeMethod* methods, int count)
{
    for (int i = 0; methods != nullptr && i < count; ++i)
    {
        if (methods[i].name != nullptr && methods[i].signature != nullptr)
        {
            natives_[{className, methods[i].name}] = Native{methods[i].signature, methods[i].fnPtr};
        }
    }
}

bool Host::hasNative(const std::string& className, const std::string& name) const
{
    return natives_.count({className, name}) != 0;
}

const Host::Native* Host::native(const std::string& className, const std::string& name,
                                 const std::string& signature) const
{
    auto it = natives_.find({className, name});
    if (it == natives_.end() || it->second.signature != signature || it->second.function == nullptr)
    {
        return nullptr;
    }
    return &it->second;
}

} // namespace host

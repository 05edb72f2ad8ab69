// The host stand-in: method table, object bookkeeping, call recording, the simulated board, picker and
// video call, and the delivery of their events through the natives the system registered.
#include "host/Host.h"

#include "engine/Director.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>

namespace host
{

namespace
{

// Plays the Java side for native code. Calls come in through findMethod and invoke, which records
// them and runs a handler that changes the simulated board, picker or video call. Events go back
// through functions stored by registerNatives: at once for the driver's commands, or through
// timers that post hands to the engine's scheduler. Objects passed either way are owned by this
// host and named by handles, which must be live when read. reset clears the registered natives, so
// they must be registered again before events can be delivered.
constexpr const char* kBoardMessageSignature = "([B)V";
constexpr const char* kTextSignature = "(Ljava/lang/String;)V";
constexpr const char* kFlagSignature = "(Z)V";
constexpr const char* kNoArgumentSignature = "()V";

using ByteArrayNative = void (*)(JNIEnv*, jobject, jbyteArray);
using StringNative = void (*)(JNIEnv*, jobject, jstring);
using BooleanNative = void (*)(JNIEnv*, jobject, jboolean);
using PlainNative = void (*)(JNIEnv*, jobject);

// The board's sensor field: which byte of the hit message carries a number, and whether the number is
// the first or the second of that byte (the two use different bits).
struct SensorPlace
{
    int byte;
    bool first;
};

// Two numbers share a byte: 20 and 5 are both in byte 2, 20 as the first and 5 as the second. The
// table holds 1 to 20 once each and leaves out byte 5, which dartMessage uses for SB and DB.
SensorPlace sensorPlace(int number)
{
    static const int kPairs[][3] = {{2, 20, 5}, {3, 12, 9}, {4, 14, 11}, {6, 7, 19},  {7, 8, 16},
                                    {8, 2, 15}, {9, 3, 17}, {10, 10, 6}, {11, 13, 4}, {12, 18, 1}};
    for (const auto& pair : kPairs)
    {
        if (pair[1] == number)
        {
            return {pair[0], true};
        }
        if (pair[2] == number)
        {
            return {pair[0], false};
        }
    }
    // Reached only for a number outside 1 to 20. Byte 0 belongs to the message's fixed start, so
    // callers check the range first.
    return {0, true};
}

enum class Ring
{
    InnerSingle,
    Triple,
    OuterSingle,
    Double,
};

// The eight results are eight different bits, so one byte can tell both of its numbers and their
// four rings apart. The order is not regular: the second outer single has the top bit.
unsigned char ringBit(Ring ring, bool first)
{
    switch (ring)
    {
    case Ring::InnerSingle:
        return first ? 0x40 : 0x20;
    case Ring::Triple:
        return first ? 0x10 : 0x08;
    case Ring::OuterSingle:
        return first ? 0x04 : 0x80;
    case Ring::Double:
        return first ? 0x02 : 0x01;
    }
    return 0;
}

// A 16-byte board message with the given sensor or marker bytes set and its check byte.
std::vector<unsigned char> boardMessage(int byte, unsigned char value)
{
    // The last byte stays 0 here. Callers set their remaining bytes and then call sealMessage,
    // since a later change would make the check byte wrong.
    std::vector<unsigned char> message(16, 0);
    message[0] = 0x06;
    message[1] = 0x02;
    message[static_cast<std::size_t>(byte)] = value;
    return message;
}

// Puts the XOR of the bytes before the last one, combined with 0x05, into the last byte. For T20
// the bytes 06, 02 and 10 give 14, and the check byte becomes 11 (all hex). The old last byte is
// not counted, so sealing twice changes nothing. The message must not be empty.
void sealMessage(std::vector<unsigned char>& message)
{
    unsigned char check = 0;
    for (std::size_t i = 0; i + 1 < message.size(); ++i)
    {
        check ^= message[i];
    }
    message.back() = static_cast<unsigned char>(check ^ 0x05);
}

// The board numbers in the order of the light cells: two a byte, the earlier one in the low 4 bits.
constexpr int kLightOrder[20] = {1, 18, 4, 13, 6, 10, 15, 2, 17, 3, 19, 7, 16, 8, 11, 14, 9, 12, 5, 20};

// Reads exactly 10 bytes, so the caller must have checked the length. Each half byte holds one
// light: 8 is on, 4 red, 2 green, 1 blue. A first byte of 0x9C has C in its low half, so number 1
// is on and red, and 9 in its high half, so number 18 is on and blue.
BoardLights decodeCells(const unsigned char* cells)
{
    BoardLights lights{};
    for (int i = 0; i < 20; ++i)
    {
        unsigned char cell = cells[i / 2];
        int nibble = (i % 2 == 0) ? (cell & 0x0F) : (cell >> 4);
        // Cells come in kLightOrder, but the result is indexed by number less one, so number 20 is
        // at index 19.
        BoardLight& light = lights[static_cast<std::size_t>(kLightOrder[i] - 1)];
        light.on = (nibble & 0x08) != 0;
        // Colour bits sent with a light that is off are dropped.
        if (light.on)
        {
            light.b = nibble & 0x01;
            light.g = (nibble >> 1) & 0x01;
            light.r = (nibble >> 2) & 0x01;
        }
    }
    return lights;
}

// The count must not exceed the number of bytes; decodeCommand passes one less, to leave out the
// check byte.
unsigned char xorOf(const std::vector<unsigned char>& bytes, std::size_t count)
{
    unsigned char value = 0;
    for (std::size_t i = 0; i < count; ++i)
    {
        value ^= bytes[i];
    }
    return value;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
    {
        return c - '0';
    }
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char may hold.
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f')
    {
        return c - 'a' + 10;
    }
    return -1;
}

} // namespace

// Writes the call as source-like text, for example switchRemoteScreen(true). Strings are quoted
// but not escaped, and byte arrays appear as hex pairs.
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
            out += Host::hex(std::get<std::vector<unsigned char>>(arg));
        }
    }
    return out + ")";
}

std::string BoardLight::describe() const
{
    if (!on)
    {
        return "off";
    }
    static const char* const kNames[8] = {"black", "blue", "green", "cyan", "red", "magenta", "yellow", "white"};
    // The colour bits form the index: red 4 plus green 2 is 6, yellow. A light that is on with no
    // colour bit is black, which differs from off.
    return kNames[(r ? 4 : 0) | (g ? 2 : 0) | (b ? 1 : 0)];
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

// Brings the host back to its starting state; the constructor uses it too. Handles and borrowed
// characters given out earlier are dead afterwards.
void Host::reset()
{
    methods_.clear();
    // Ids start at 1 because findMethod returns 0 for no match. The built-in methods are added in
    // a fixed order, so they get the same ids after each reset.
    nextMethodId_ = 1;
    objects_.clear();
    borrowedChars_.clear();
    natives_.clear();
    calls_.reset();
    for (const char* kind : {"connect", "picture", "room"})
    {
        // A timer left from before would otherwise fire into the new state.
        cancel(kind);
    }
    boardPresent_ = false;
    connected_ = false;
    boardCommands_.reset();
    lights_ = BoardLights{};
    lastScript_.clear();
    pickerPath_.clear();
    pickerDelay_ = 0;
    pickerOpen_ = false;
    // The delay is optional: 0 means the join is posted without delay, while no value means it
    // never comes by itself.
    roomJoinDelay_ = 0.0;
    inCall_ = false;
    roomJoined_ = false;
    roomId_.clear();
    frontCamera_ = false;
    remoteScreen_ = false;
    cameraPreview_ = false;
    previewCamera_ = 0;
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
    // These three readers accept a missing argument or one of another type and give false, 0 or
    // null, so a handler does not index past the end.
    auto flag = [](const std::vector<JValue>& args, std::size_t i)
    {
        const bool* value = i < args.size() ? std::get_if<bool>(&args[i]) : nullptr;
        return value != nullptr && *value;
    };
    auto number = [](const std::vector<JValue>& args, std::size_t i)
    {
        const jint* value = i < args.size() ? std::get_if<jint>(&args[i]) : nullptr;
        return value != nullptr ? static_cast<int>(*value) : 0;
    };
    auto object = [this](const std::vector<JValue>& args, std::size_t i) -> jobject
    {
        const jobject* value = i < args.size() ? std::get_if<jobject>(&args[i]) : nullptr;
        // A deleted handle reads as null, so the handlers do not follow a dangling pointer.
        return value != nullptr && isLive(*value) ? *value : nullptr;
    };

    // The board link.
    addMethod(kActivityClass, "startLeScan", "()V", true,
              [this](jobject, const std::vector<JValue>&) -> JValue
              {
                  scan();
                  return {};
              });
    addMethod(kActivityClass, "manualConnect", "()V", true,
              [this](jobject, const std::vector<JValue>&) -> JValue
              {
                  scan();
                  return {};
              });
    addMethod(kActivityClass, "sendCommand", "([B)V", true,
              [this, object](jobject, const std::vector<JValue>& args) -> JValue
              {
                  jobject array = object(args, 0);
                  // Other kinds of object are ignored here, though invoke has already recorded the
                  // call.
                  if (array != nullptr && array->kind == HostObject::Kind::ByteArray)
                  {
                      receiveCommand(array->bytes);
                  }
                  return {};
              });
    addMethod(kActivityClass, "getBLeConnectState", "()Z", true,
              [this](jobject, const std::vector<JValue>&) -> JValue { return connected_; });

    // The video call and the camera preview, on the activity object.
    addMethod(kActivityClass, "getActivityObj", "()Ljava/lang/Object;", true,
              [this](jobject, const std::vector<JValue>&) -> JValue
              { return newObject(HostObject::Kind::Activity, kActivityClass); });
    addMethod(kActivityClass, "startConnectWebRTC", "(Ljava/lang/String;Z)V", false,
              [this, object, flag](jobject, const std::vector<JValue>& args) -> JValue
              {
                  jobject room = object(args, 0);
                  // A null room still starts a call, with an empty room id.
                  roomId_ = room != nullptr ? room->text : std::string();
                  frontCamera_ = flag(args, 1);
                  inCall_ = true;
                  roomJoined_ = false;
                  // A second start replaces the first, so a join still waiting for the earlier
                  // room must not arrive in this one.
                  cancel("room");
                  if (roomJoinDelay_)
                  {
                      post(*roomJoinDelay_, "room",
                           [this]
                           {
                               roomJoined_ = true;
                               sendRoomJoined();
                           });
                  }
                  return {};
              });
    addMethod(kActivityClass, "remoteDisConnectWebRTC", "()V", false,
              [this](jobject, const std::vector<JValue>&) -> JValue
              {
                  inCall_ = false;
                  roomJoined_ = false;
                  // Without this, a delayed join could be reported after the call has ended.
                  cancel("room");
                  return {};
              });
    addMethod(kActivityClass, "switchRemoteScreen", "(Z)V", false,
              [this, flag](jobject, const std::vector<JValue>& args) -> JValue
              {
                  remoteScreen_ = flag(args, 0);
                  return {};
              });
    addMethod(kActivityClass, "initCamera", "(I)V", false,
              [this, number](jobject, const std::vector<JValue>& args) -> JValue
              {
                  cameraPreview_ = true;
                  previewCamera_ = number(args, 0);
                  return {};
              });
    addMethod(kActivityClass, "removeCamera", "()V", false,
              [this](jobject, const std::vector<JValue>&) -> JValue
              {
                  // The camera number is kept; only the preview is switched off.
                  cameraPreview_ = false;
                  return {};
              });
    addMethod(kActivityClass, "switchCamera", "(I)V", false,
              [this, number](jobject, const std::vector<JValue>& args) -> JValue
              {
                  // Only the number changes, so this does not start a preview that is off.
                  previewCamera_ = number(args, 0);
                  return {};
              });

    // The device.
    addMethod(kActivityClass, "getCountry", "()Ljava/lang/String;", true,
              [this](jobject, const std::vector<JValue>&) -> JValue
              { return newObject(HostObject::Kind::String, country_); });

    // The photo picker.
    addMethod(kImagePickerClass, "openPhoto", "()V", true,
              [this](jobject, const std::vector<JValue>&) -> JValue
              {
                  openPicker();
                  return {};
              });
    addMethod(kImagePickerClass, "openCamera", "()V", true,
              [this](jobject, const std::vector<JValue>&) -> JValue
              {
                  // Camera and photo library share one simulated picker, and so one prepared
                  // answer; the recorded calls still tell them apart.
                  openPicker();
                  return {};
              });
}

// Removes each row with this class and name, whatever its signature, so that findMethod then
// returns 0. Nothing happens when there is none.
void Host::removeMethod(const std::string& className, const std::string& name)
{
    for (auto it = methods_.begin(); it != methods_.end();)
    {
        if (it->second.className == className && it->second.name == name)
        {
            // erase returns the next row; the erased iterator must not be advanced.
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
    return std::any_of(methods_.begin(), methods_.end(),
                       [&](const auto& row) { return row.second.className == className && row.second.name == name; });
}

// Class, name, signature and the static flag must match exactly, so asking for an instance method
// as a static one finds nothing.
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

// Records the call with copies of its arguments, then runs the handler. An unknown id, including
// 0, gives an empty value and leaves no record.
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
        else if (const jobject* object = std::get_if<jobject>(&value); object != nullptr && isLive(*object))
        {
            if ((*object)->kind == HostObject::Kind::ByteArray)
            {
                // The bytes are copied because the caller may delete the array after the call.
                call.args.emplace_back((*object)->bytes);
            }
            else
            {
                call.args.emplace_back((*object)->text);
            }
        }
        else
        {
            // A null or deleted object ends up here and is recorded as an empty string, so the
            // record keeps its number of arguments.
            call.args.emplace_back(std::string());
        }
    }
    // Recorded before the handler runs, so calls that the handler itself causes come later in the
    // list.
    calls_.push(std::move(call));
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
    // Taken before the move below, which empties the pointer. The handle is the object's address
    // and stays valid until deleteObject or reset.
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
    // Looks the address up without following it, so asking about a deleted handle is allowed.
    return object != nullptr && objects_.count(object) != 0;
}

const char* Host::borrowChars(jstring text)
{
    if (!isLive(text))
    {
        return nullptr;
    }
    // Each call makes its own copy, which lives until returnChars even if the string object is
    // deleted first. The copy is on the heap because moving a short std::string itself could
    // change the address of its characters.
    auto copy = std::make_unique<std::string>(text->text);
    const char* chars = copy->c_str();
    borrowedChars_.emplace(chars, std::move(copy));
    return chars;
}

void Host::returnChars(const char* chars)
{
    borrowedChars_.erase(chars);
}

// Matches by method name alone, whatever the class, and keeps the order of the calls.
std::vector<HostCall> Host::callsTo(const std::string& method) const
{
    std::vector<HostCall> out;
    std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(out),
                 [&](const HostCall& call) { return call.method == method; });
    return out;
}

std::size_t Host::countCalls(const std::string& method) const
{
    return static_cast<std::size_t>(
        std::count_if(calls_.begin(), calls_.end(), [&](const HostCall& call) { return call.method == method; }));
}

void Host::registerNatives(const std::string& className, const JNINativeMethod* methods, int count)
{
    for (int i = 0; methods != nullptr && i < count; ++i)
    {
        if (methods[i].name != nullptr && methods[i].signature != nullptr)
        {
            // The key has no signature, so registering the same name again replaces the earlier
            // function, even one with other parameters. A null function is stored as well:
            // hasNative then says true, but native finds nothing to call.
            natives_[{className, methods[i].name}] = Native{methods[i].signature, methods[i].fnPtr};
        }
    }
}

bool Host::hasNative(const std::string& className, const std::string& name) const
{
    return natives_.count({className, name}) != 0;
}

// The signature must match because the callers cast the pointer to a function type that fits it;
// calling through a wrong type would be undefined.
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

// --- time ---

namespace
{
std::string timerKey(const std::string& kind)
{
    return "host." + kind;
}
} // namespace

// Keeps at most one waiting event of a kind: a new one replaces the old. Even with a delay of 0
// the event is handed to the scheduler and not run here. Negative delays count as 0.
void Host::post(double delay, const std::string& kind, std::function<void()> run)
{
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    scheduler->unschedule(timerKey(kind), this);
    scheduler->schedule([run = std::move(run)](float) { run(); }, this, 0, 0, static_cast<float>(std::max(0.0, delay)),
                        false, timerKey(kind));
}

void Host::cancel(const std::string& kind)
{
    // Asks first whether a Director exists, so that a reset, such as the one in the constructor,
    // does not create one just to cancel nothing.
    if (engine::Director::hasInstance())
    {
        engine::Director::getInstance()->getScheduler()->unschedule(timerKey(kind), this);
    }
}

bool Host::isPending(const std::string& kind) const
{
    return engine::Director::hasInstance() &&
           engine::Director::getInstance()->getScheduler()->isScheduled(timerKey(kind), const_cast<Host*>(this));
}

std::size_t Host::pendingEvents() const
{
    std::size_t count = 0;
    for (const char* kind : {"connect", "picture", "room"})
    {
        count += isPending(kind) ? 1 : 0;
    }
    return count;
}

// --- the board ---

void Host::scan()
{
    if (!boardPresent_ || connected_)
    {
        return;
    }
    // Scanning again while a connection is on its way leaves the first timer in place instead of
    // starting it over.
    if (isPending("connect"))
    {
        return;
    }
    post(0, "connect",
         [this]
         {
             // Checked again when the timer fires, because the board may have gone or connected
             // since the scan.
             if (boardPresent_ && !connected_)
             {
                 setBoardConnected(true);
             }
         });
}

// Changes the state first and then reports it. The result only tells whether a native was there to
// hear it; the new state stays either way.
bool Host::setBoardConnected(bool connected)
{
    connected_ = connected;
    if (!connected)
    {
        // A connection still on its way must not undo the disconnect.
        cancel("connect");
    }
    const Native* target = native(kActivityClass, "nativeCalledonConnectionResult", kFlagSignature);
    if (target == nullptr)
    {
        return false;
    }
    auto function = reinterpret_cast<BooleanNative>(target->function);
    jobject self = newObject(HostObject::Kind::Activity, kActivityClass);
    function(&env_, self, connected ? JNI_TRUE : JNI_FALSE);
    // The object exists only for the length of the native's call, so a native that keeps the
    // handle holds a dead one.
    deleteObject(self);
    return true;
}

// Delivers the bytes as given, without checking their length or check byte, so malformed messages
// can be sent too.
bool Host::sendBoardMessage(const std::vector<unsigned char>& bytes)
{
    const Native* target = native(kActivityClass, "notification", kBoardMessageSignature);
    if (target == nullptr)
    {
        return false;
    }
    auto function = reinterpret_cast<ByteArrayNative>(target->function);
    jobject self = newObject(HostObject::Kind::Activity, kActivityClass);
    jbyteArray array = newObject(HostObject::Kind::ByteArray, {}, bytes);
    function(&env_, self, array);
    deleteObject(array);
    deleteObject(self);
    return true;
}

// Fails in two ways, each with its own error text: a name that dartMessage rejects, or no
// registered native.
bool Host::sendDart(const std::string& name, std::string& error)
{
    std::optional<std::vector<unsigned char>> message = dartMessage(name);
    if (!message)
    {
        error = "unknown dart '" + name +
                "': use T1..T20, D1..D20, S1..S20 (inner single), O1..O20 (outer single), SB or DB";
        return false;
    }
    if (!sendBoardMessage(*message))
    {
        error = "the system has not registered the native notification";
        return false;
    }
    return true;
}

bool Host::sendChangeButton()
{
    return sendBoardMessage(changeButtonMessage());
}

bool Host::sendBoardError()
{
    return sendBoardMessage(boardErrorMessage());
}

bool Host::sendTestText(const std::string& text)
{
    const Native* target = native(kActivityClass, "nativeCalledFromBluetoothManager", kTextSignature);
    if (target == nullptr)
    {
        return false;
    }
    auto function = reinterpret_cast<StringNative>(target->function);
    jobject self = newObject(HostObject::Kind::Activity, kActivityClass);
    jstring string = newObject(HostObject::Kind::String, text);
    function(&env_, self, string);
    deleteObject(string);
    deleteObject(self);
    return true;
}

// Turns a name into a sealed message, ignoring letter case; nullopt means a name it does not
// accept. For t20 the letter selects the triple ring, number 20 is the first of byte 2, and that
// byte becomes 0x10.
std::optional<std::vector<unsigned char>> Host::dartMessage(const std::string& name)
{
    std::string upper;
    for (char c : name)
    {
        upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    std::vector<unsigned char> message;
    if (upper == "DB")
    {
        message = boardMessage(5, 0x10);
    }
    else if (upper == "SB")
    {
        message = boardMessage(5, 0x40);
    }
    else
    {
        // One letter and one or two digits. This also keeps the number at 99 or less, so the sum
        // below cannot overflow.
        if (upper.size() < 2 || upper.size() > 3)
        {
            return std::nullopt;
        }
        Ring ring;
        switch (upper[0])
        {
        case 'S':
            ring = Ring::InnerSingle;
            break;
        case 'O':
            ring = Ring::OuterSingle;
            break;
        case 'D':
            ring = Ring::Double;
            break;
        case 'T':
            ring = Ring::Triple;
            break;
        default:
            return std::nullopt;
        }
        int number = 0;
        for (std::size_t i = 1; i < upper.size(); ++i)
        {
            if (!std::isdigit(static_cast<unsigned char>(upper[i])))
            {
                return std::nullopt;
            }
            number = number * 10 + (upper[i] - '0');
        }
        // A leading zero is refused, so T5 is accepted but T05 is not.
        if (upper[1] == '0' || number < 1 || number > 20)
        {
            return std::nullopt;
        }
        SensorPlace place = sensorPlace(number);
        message = boardMessage(place.byte, ringBit(ring, place.first));
    }
    sealMessage(message);
    return message;
}

std::vector<unsigned char> Host::changeButtonMessage()
{
    // Only 4 bytes long, unlike the 16 of boardMessage. The first three XOR to 0x05, so the check
    // byte comes out as 0.
    std::vector<unsigned char> message = {0x06, 0x01, 0x02, 0x00};
    sealMessage(message);
    return message;
}

std::vector<unsigned char> Host::boardErrorMessage()
{
    // The board marks an error with "er" in bytes 13 and 14.
    std::vector<unsigned char> message = boardMessage(13, 0x65);
    // Must be set before sealing. With 06, 02, 65 and 72 in place, the check byte is 16 (all hex).
    message[14] = 0x72;
    sealMessage(message);
    return message;
}

// White space is skipped wherever it stands, even between the two digits of a byte. Empty text
// succeeds with no bytes. A prefix such as 0x is refused at the x.
bool Host::parseHex(const std::string& text, std::vector<unsigned char>& bytes, std::string& error)
{
    bytes.clear();
    std::string digits;
    for (char c : text)
    {
        if (std::isspace(static_cast<unsigned char>(c)))
        {
            continue;
        }
        if (hexDigit(c) < 0)
        {
            error = std::string("not a hex digit: '") + c + "'";
            return false;
        }
        digits += c;
    }
    if (digits.size() % 2 != 0)
    {
        error = "odd number of hex digits (" + std::to_string(digits.size()) + "): give whole bytes";
        return false;
    }
    // Reached only after the whole text was checked, so on failure the output is empty and never
    // half filled.
    for (std::size_t i = 0; i < digits.size(); i += 2)
    {
        bytes.push_back(static_cast<unsigned char>(hexDigit(digits[i]) * 16 + hexDigit(digits[i + 1])));
    }
    return true;
}

// Gives two lower-case digits a byte with single spaces between, a form that parseHex reads back
// to the same bytes.
std::string Host::hex(const std::vector<unsigned char>& bytes)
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

// Checks the fixed start and the check byte, here the plain XOR of the bytes before it, without
// the 0x05 of board messages. A command that fails keeps its bytes and the default kind, so it can
// still be shown.
BoardCommand Host::decodeCommand(const std::vector<unsigned char>& bytes)
{
    BoardCommand command;
    command.bytes = bytes;
    const std::size_t size = bytes.size();
    if (size < 6 || bytes[0] != 0x24 || bytes[1] != 0x21 || bytes[2] != 0x06 || xorOf(bytes, size - 1) != bytes.back())
    {
        return command;
    }
    if (bytes[3] == 0x01 && size == 15)
    {
        // The 15 bytes are 4 at the start, 10 of cells and the check byte.
        command.kind = BoardCommand::Kind::LightCommand;
        command.frames.push_back(LightFrame{decodeCells(&bytes[4]), 0});
    }
    else if (bytes[3] == 0x03 && (size - 6) % 11 == 0 && bytes[4] == (size & 0xFF))
    {
        command.kind = BoardCommand::Kind::LightScript;
        // Frames of 11 bytes, 10 of cells and one more value, stand between 5 leading bytes and
        // the check byte. Two frames make 28 bytes, with byte 4 being 0x1C and the frames at
        // offsets 5 and 16. Byte 4 holds only the low 8 bits of the length: 23 frames make 259
        // bytes and a 3 there.
        for (std::size_t offset = 5; offset + 11 <= size - 1; offset += 11)
        {
            command.frames.push_back(LightFrame{decodeCells(&bytes[offset]), bytes[offset + 10]});
        }
    }
    return command;
}

void Host::receiveCommand(const std::vector<unsigned char>& bytes)
{
    // Unrecognised commands are kept too, but change no lights.
    boardCommands_.push(decodeCommand(bytes));
    const BoardCommand& command = boardCommands_.back();
    if (command.kind == BoardCommand::Kind::LightCommand)
    {
        // front needs no check, as decodeCommand adds exactly one frame to a light command.
        lights_ = command.frames.front().lights;
    }
    else if (command.kind == BoardCommand::Kind::LightScript)
    {
        lastScript_ = command.frames;
        if (!command.frames.empty())
        {
            // The script is not played over time: the lights take the last frame at once, and
            // lastScript_ keeps the steps. A script without frames leaves the lights as they were.
            lights_ = command.frames.back().lights;
        }
    }
}

// The first line is the latest command in hex, or none. One line for each number follows, such as
// 1 on red or 2 off.
std::string Host::lightsReport() const
{
    std::string out = boardCommands_.empty() ? std::string("none") : hex(boardCommands_.back().bytes);
    for (std::size_t i = 0; i < lights_.size(); ++i)
    {
        const BoardLight& light = lights_[i];
        out += "\n" + std::to_string(i + 1) + (light.on ? " on " + light.describe() : std::string(" off"));
    }
    return out;
}

// --- the driver's commands ---

namespace
{
// Returns false so that it can stand after || in the commands: it runs, and sets the error, only
// when the delivery failed.
bool notReceived(const char* native, std::string& error)
{
    error = std::string("the system has not registered the native ") + native;
    return false;
}
} // namespace

bool Host::commandBoard(const std::string& hexText, std::string& error)
{
    std::vector<unsigned char> bytes;
    if (!parseHex(hexText, bytes, error))
    {
        return false;
    }
    return sendBoardMessage(bytes) || notReceived("notification", error);
}

bool Host::commandDart(const std::string& name, std::string& error)
{
    return sendDart(name, error);
}

bool Host::commandChange(std::string& error)
{
    return sendChangeButton() || notReceived("notification", error);
}

bool Host::commandBoardError(std::string& error)
{
    return sendBoardError() || notReceived("notification", error);
}

bool Host::commandConnect(const std::string& onOff, std::string& error)
{
    if (onOff != "on" && onOff != "off")
    {
        error = "connect takes on or off, not '" + onOff + "'";
        return false;
    }
    // The board is switched on or off: one switched off is not found again by a scan until it is back.
    const bool on = onOff == "on";
    // Set before the report. Switching on connects at once without waiting for a scan, and after
    // switching off a scan finds nothing.
    boardPresent_ = on;
    return setBoardConnected(on) || notReceived("nativeCalledonConnectionResult", error);
}

bool Host::commandPick(const std::string& path, std::string& error)
{
    if (path.empty())
    {
        error = "pick needs a picture file";
        return false;
    }
    std::error_code ec;
    // The form with an error code does not throw, so an unreadable path counts as no such file.
    if (!std::filesystem::is_regular_file(path, ec))
    {
        error = "pick: no such picture file: " + path;
        return false;
    }
    return pickPicture(path) || notReceived("onImageSaved", error);
}

// --- the photo picker ---

void Host::setPickerAnswer(const std::string& path, double delay)
{
    // The answer is not used up: later openings give the same picture until another is set or
    // reset clears it.
    pickerPath_ = path;
    pickerDelay_ = delay;
}

void Host::openPicker()
{
    pickerOpen_ = true;
    // Opening again drops the answer still due from the earlier opening.
    cancel("picture");
    if (pickerPath_.empty())
    {
        return; // the user has not chosen yet, or gives up: nothing is reported
    }
    // Copied for the timer, so setting another answer meanwhile does not change the one under way.
    const std::string path = pickerPath_;
    post(pickerDelay_, "picture",
         [this, path]
         {
             // Closed before the native runs, so a native that opens the picker again does not
             // have its new opening marked closed.
             pickerOpen_ = false;
             sendImageSaved(path);
         });
}

// With the picker open, the picture is delivered now. With it closed, the picture is kept for the
// next opening, and true means only that it was kept.
bool Host::pickPicture(const std::string& path)
{
    if (!pickerOpen_)
    {
        setPickerAnswer(path, 0);
        return true;
    }
    // A prepared answer may still be waiting; without this the native would get two pictures for
    // one opening.
    cancel("picture");
    pickerOpen_ = false;
    return sendImageSaved(path);
}

bool Host::sendImageSaved(const std::string& path)
{
    const Native* target = native(kImagePickerClass, "onImageSaved", kTextSignature);
    if (target == nullptr)
    {
        return false;
    }
    auto function = reinterpret_cast<StringNative>(target->function);
    // The picker's methods are static, so the native receives the class and not an instance.
    jclass self = newObject(HostObject::Kind::Class, kImagePickerClass);
    jstring string = newObject(HostObject::Kind::String, path);
    function(&env_, self, string);
    deleteObject(string);
    deleteObject(self);
    return true;
}

// --- the video call ---

bool Host::sendRoomJoined()
{
    // The native is looked up under the base class, while the object passed to it below carries
    // the activity class.
    const Native* target = native(kActivityBaseClass, "nativeCalledOnConnectedToRoom", kNoArgumentSignature);
    if (target == nullptr)
    {
        return false;
    }
    auto function = reinterpret_cast<PlainNative>(target->function);
    jobject self = newObject(HostObject::Kind::Activity, kActivityClass);
    function(&env_, self);
    deleteObject(self);
    return true;
}

} // namespace host

// The in-process stand-in of the Java host: its method table, objects, natives, the simulated board,
// the photo picker, the video call, and the record of every call the system makes into it.
#pragma once

#include "engine/RecentRecord.h"
#include "host/JniTypes.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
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

// One segment light as the board shows it; an unlit light has no colour.
struct BoardLight
{
    bool on = false;
    int r = 0;
    int g = 0;
    int b = 0;

    bool operator==(const BoardLight&) const = default;
    // "off", or the colour's name: "white", "red", "green", "blue", "magenta", "yellow", "cyan", "black".
    std::string describe() const;
};

// The twenty lights by board number: index = number - 1.
using BoardLights = std::array<BoardLight, 20>;

struct LightFrame
{
    BoardLights lights;
    int duration = 0;
};

// A command the system wrote to the board, with what the board made of it.
struct BoardCommand
{
    enum class Kind
    {
        LightCommand,
        LightScript,
        Invalid, // wrong header, length or check byte: the board ignores it
    };
    std::vector<unsigned char> bytes;
    Kind kind = Kind::Invalid;
    std::vector<LightFrame> frames; // one for a light command, the script's frames for a script
};

class Host
{
public:
    using Handler = std::function<JValue(jobject self, const std::vector<JValue>& args)>;

    static Host& instance();

    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // Back to a fresh host: the full method table, no natives, no recorded calls or commands, the board
    // absent and disconnected, no pending events, every local reference freed.
    void reset();

    // Host events that come later (a scan connecting the board, a picked picture, the video room joined)
    // run on the engine's scheduler, so the Director's frames deliver them on the main thread; a delay
    // of 0 means the next frame.
    std::size_t pendingEvents() const;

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

    // --- recorded calls: the most recent ones (kKeptCalls), with the count of every call made ---
    static constexpr std::size_t kKeptCalls = 1024;
    const engine::RecentRecord<HostCall>& calls() const { return calls_; }
    std::vector<HostCall> callsTo(const std::string& method) const;
    std::size_t countCalls(const std::string& method) const;
    void clearCalls() { calls_.clear(); }

    // --- natives registered by the system ---
    void registerNatives(const std::string& className, const JNINativeMethod* methods, int count);
    bool hasNative(const std::string& className, const std::string& name) const;

    // --- the board ---
    // A present board is connected by the next scan (on the next frame); an absent one never is.
    void setBoardPresent(bool present) { boardPresent_ = present; }
    bool isBoardPresent() const { return boardPresent_; }
    bool isBoardConnected() const { return connected_; }
    // Changes the link state and reports it through `nativeCalledonConnectionResult`; false when the
    // system has not registered that native (the state still changes).
    bool setBoardConnected(bool connected);

    // Messages from the board, delivered at once through `notification`; false when that native is not
    // registered.
    bool sendBoardMessage(const std::vector<unsigned char>& bytes);
    bool sendDart(const std::string& name, std::string& error);
    bool sendChangeButton();
    bool sendBoardError();
    // A test text through `nativeCalledFromBluetoothManager`.
    bool sendTestText(const std::string& text);

    // The exact message the board sends for a dart: "T20", "D5", "S7" (inner single), "O7" (outer
    // single), "SB" (outer bull), "DB" (inner bull); numbers 1 to 20; letters in either case.
    static std::optional<std::vector<unsigned char>> dartMessage(const std::string& name);
    static std::vector<unsigned char> changeButtonMessage();
    static std::vector<unsigned char> boardErrorMessage();
    // Parses hex pairs ("06 02 10", "060210"); false with a reason on an odd digit count or a non-hex
    // character.
    static bool parseHex(const std::string& text, std::vector<unsigned char>& bytes, std::string& error);
    static std::string hex(const std::vector<unsigned char>& bytes); // "24 21 06"
    // What the board makes of one command.
    static BoardCommand decodeCommand(const std::vector<unsigned char>& bytes);

    // The most recent commands (kKeptBoardCommands), with the count of every command sent since the
    // host's reset (which a clear leaves alone): what the board shows needs only the last ones.
    static constexpr std::size_t kKeptBoardCommands = 256;
    const engine::RecentRecord<BoardCommand>& boardCommands() const { return boardCommands_; }
    void clearBoardCommands() { boardCommands_.clear(); }
    // What the board shows: the lights of the last valid command, or the last frame of the last valid
    // script (where the board stops); all off before any.
    const BoardLights& lights() const { return lights_; }
    // The frames of the last valid script (empty before any).
    const std::vector<LightFrame>& lastScript() const { return lastScript_; }
    // The last command's bytes as lower-case hex pairs on the first line ("none" before any), then the
    // twenty lights, one a line in number order: "1 on red", "2 off".
    std::string lightsReport() const;

    // --- the driver's board commands: each answers false with a reason in `error` on bad input or when
    // the system has not registered the native that would receive the event ---
    bool commandBoard(const std::string& hexText, std::string& error); // board HEX...
    bool commandDart(const std::string& name, std::string& error);     // dart NAME
    bool commandChange(std::string& error);                            // change
    bool commandBoardError(std::string& error);                        // board-error
    bool commandConnect(const std::string& onOff, std::string& error); // connect on|off
    bool commandPick(const std::string& path, std::string& error);     // pick FILE
    // lights: see lightsReport().

    // --- the photo picker ---
    // The answer of later `openPhoto`/`openCamera` calls: the stored picture's path, reported after
    // `delay` seconds; an empty path means the user gives up and nothing is reported.
    void setPickerAnswer(const std::string& path, double delay = 0);
    // Answers an open that is waiting for a picture at once; with none waiting, becomes the answer of the
    // next open. False when no `onImageSaved` native is registered for an open that is waiting.
    bool pickPicture(const std::string& path);
    bool isPickerOpen() const { return pickerOpen_; }
    // Calls `onImageSaved` directly.
    bool sendImageSaved(const std::string& path);

    // --- the video call and camera ---
    // Seconds from `startConnectWebRTC` to the room-joined call; nullopt: the room is never joined.
    void setRoomJoinDelay(std::optional<double> seconds) { roomJoinDelay_ = seconds; }
    bool isInCall() const { return inCall_; }
    bool isRoomJoined() const { return roomJoined_; }
    const std::string& roomId() const { return roomId_; }
    bool isFrontCamera() const { return frontCamera_; }
    bool isRemoteScreenMain() const { return remoteScreen_; }
    bool isCameraPreviewOn() const { return cameraPreview_; }
    int previewCamera() const { return previewCamera_; }
    bool sendRoomJoined();

    // --- the device ---
    void setCountry(const std::string& country) { country_ = country; }
    const std::string& getCountry() const { return country_; }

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
    // One pending event per kind ("connect", "picture", "room"); posting replaces the pending one.
    void post(double delay, const std::string& kind, std::function<void()> run);
    void cancel(const std::string& kind);
    bool isPending(const std::string& kind) const;
    void scan();
    void openPicker();
    void receiveCommand(const std::vector<unsigned char>& bytes);

    JNIEnv env_;
    std::map<jmethodID, Method> methods_;
    jmethodID nextMethodId_ = 1;
    std::unordered_map<HostObject*, std::unique_ptr<HostObject>> objects_;
    std::unordered_map<const char*, std::unique_ptr<std::string>> borrowedChars_;
    std::map<std::pair<std::string, std::string>, Native> natives_;
    engine::RecentRecord<HostCall> calls_{kKeptCalls};

    bool boardPresent_ = false;
    bool connected_ = false;
    engine::RecentRecord<BoardCommand> boardCommands_{kKeptBoardCommands};
    BoardLights lights_{};
    std::vector<LightFrame> lastScript_;

    std::string pickerPath_;
    double pickerDelay_ = 0;
    bool pickerOpen_ = false;

    std::optional<double> roomJoinDelay_ = 0.0;
    bool inCall_ = false;
    bool roomJoined_ = false;
    std::string roomId_;
    bool frontCamera_ = false;
    bool remoteScreen_ = false;
    bool cameraPreview_ = false;
    int previewCamera_ = 0;

    std::string country_;
};

} // namespace host

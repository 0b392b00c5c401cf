#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "Engine/math/Geometry.h"
#include "Engine/scene/Event.h"

namespace Engine {

/// The languages that the app tells apart, by the numbers that devices report.
enum class Language {
    Chinese = 6,
    English = 10,
    French = 14,
    German = 15,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Portuguese = 28,
    Russian = 30,
    Spanish = 34,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42
};

/// The system that the app behaves as if it were on, whatever it really runs on.
struct PlatformProfile {
    enum class System { Android, IOS, Desktop };

    System system = System::Android;
    int apiLevel = 33;

    bool IsMobile() const { return system != System::Desktop; }
};

/// What the vibrator is asked to do.
struct Vibration {
    /// Milliseconds, alternately still and buzzing; a single pulse is {0, its length}.
    std::vector<int64_t> timings;
    /// One strength of 0..255 for each timing; empty for the vibrator's own.
    std::vector<int> amplitudes;
    /// The index from which the pattern repeats; -1 plays it once.
    int repeatFrom = -1;

    bool operator==(const Vibration&) const = default;
};

/// What the system's share sheet is given.
struct SharedFile {
    std::filesystem::path path;
    std::string subject;
    std::string text;
};

/// A service that shows full-screen advertisements.
class Advertising {
public:
    virtual ~Advertising() = default;

    virtual void Initialize(const std::string& appId, bool testMode) = 0;
    virtual bool IsInitialized() const = 0;
    /// Whether the default placement has something to show.
    virtual bool IsReady() const = 0;
    virtual void Show(const std::string& placement) = 0;

    Event<const std::string&> onError;
};

/// Everything that the app asks of the machine beyond picture, sound and input. A request returns
/// false where it is unsupported, which is what this base class says to all of them.
class Device {
public:
    virtual ~Device() = default;

    /// The device of the running engine. Outside a run, one that supports nothing.
    static Device& Current();

    PlatformProfile profile;

    virtual bool Vibrate(const Vibration&) { return false; }
    virtual bool CancelVibration() { return false; }
    /// Throws `std::runtime_error` when the system refuses the question.
    virtual bool IsAppInstalled(const std::string& /*appId*/) { return false; }
    virtual bool OpenUrl(const std::string& /*url*/) { return false; }
    virtual bool Share(const SharedFile&) { return false; }
    /// Null where there is no such service.
    virtual Advertising* Ads() { return nullptr; }
    virtual bool SendAnalytics(const std::string& /*event*/) { return false; }
    virtual bool KeepAwake(bool /*awake*/) { return false; }

    virtual Language SystemLanguage() const { return Language::English; }
    /// The part of the screen that no notch or system bar covers, in pixels.
    virtual Rect SafeArea() const;
    /// Pixels per inch.
    virtual float Density() const { return 100; }
    /// Of the display, in hertz.
    virtual int RefreshRate() const { return 60; }
    /// The machine's memory in megabytes.
    virtual int MemorySize() const { return 4096; }

private:
    friend class Runtime;

    static inline Device* current = nullptr;
};

}  // namespace Engine

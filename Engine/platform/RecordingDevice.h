#pragma once

#include <optional>
#include <set>

#include "Engine/platform/Device.h"

namespace Engine {

/// An advertising service that only notes what it is asked.
class RecordingAds final : public Advertising {
public:
    /// Whether it has an advertisement, once initialised.
    bool hasAd = true;

    std::optional<std::string> initializedWith;
    bool inTestMode = false;
    std::vector<std::string> shown;

    void Initialize(const std::string& appId, bool testMode) override {
        initializedWith = appId;
        inTestMode = testMode;
    }
    bool IsInitialized() const override { return initializedWith.has_value(); }
    bool IsReady() const override { return IsInitialized() && hasAd; }
    void Show(const std::string& placement) override { shown.push_back(placement); }
};

/// The device of tests and headless runs: it answers from its first fields, and notes in the others
/// what it is asked to do.
class RecordingDevice final : public Device {
public:
    Language language = Language::English;
    /// None means the whole screen.
    std::optional<Rect> safeArea;
    float density = 100;
    int refreshRate = 60;
    int memorySize = 4096;
    std::set<std::string> installedApps;
    bool refusesAppQueries = false;
    bool supportsAds = true;
    /// As a device with nothing to open a link with.
    bool refusesUrls = false;

    /// A cancellation is noted as a vibration with no timings.
    std::vector<Vibration> vibrations;
    std::vector<std::string> openedUrls;
    std::vector<SharedFile> shared;
    std::vector<std::string> analytics;
    RecordingAds ads;
    bool keptAwake = false;

    bool Vibrate(const Vibration& vibration) override { return Note(vibrations, vibration); }
    bool CancelVibration() override { return Vibrate({}); }
    bool IsAppInstalled(const std::string& appId) override {
        if (refusesAppQueries) throw std::runtime_error("the list of apps is not available");
        return installedApps.contains(appId);
    }
    bool OpenUrl(const std::string& url) override { return !refusesUrls && Note(openedUrls, url); }
    bool Share(const SharedFile& file) override { return Note(shared, file); }
    Advertising* Ads() override { return supportsAds ? &ads : nullptr; }
    bool SendAnalytics(const std::string& event) override { return Note(analytics, event); }
    bool KeepAwake(bool awake) override {
        keptAwake = awake;
        return true;
    }

    Language SystemLanguage() const override { return language; }
    Rect SafeArea() const override { return safeArea.value_or(Device::SafeArea()); }
    float Density() const override { return density; }
    int RefreshRate() const override { return refreshRate; }
    int MemorySize() const override { return memorySize; }

private:
    template <class Request>
    static bool Note(std::vector<Request>& requests, const Request& request) {
        requests.push_back(request);
        return true;
    }
};

}  // namespace Engine

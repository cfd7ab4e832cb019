// Decides whether a return from the background may show an interstitial: not when an advertisement is what sent the
// game there, and not after a short trip.
#pragma once

class ADsControl {
public:
    static ADsControl& getInstance();

    // Before asking the host for any interstitial or video.
    void setShowAdTime();
    void setCloseAdTime();

    void enterBackgroundSetFlag();
    // Answers once for each trip.
    bool enterForegroundCanShowAd();

private:
    double lastAdTime_ = 0;  // wall time of the last advertisement or trip
    bool adShowing_ = false;
    bool wentToBackground_ = false;
};

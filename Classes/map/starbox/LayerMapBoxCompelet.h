// The star box is complete: open it now, or go back for more stars first. Only one of the two callbacks ever runs: the
// end callback as the prizes are collected, or the replay callback.
#pragma once

#include "shell/ui/LayerBase.h"

class LayerMapBoxCompelet : public LayerBase {
public:
    static engine::Scene* createScene();
    bool init() override;

    void setEndAniReplayCallFunc(Callback callback) { onReplay_ = std::move(callback); }

private:
    void ShowLayerCropMaster();
    void BtReplayLogic();

    Callback onReplay_;
};

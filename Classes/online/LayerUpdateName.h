// Changes the name that the weekly contest shows.
#pragma once

#include "online/LayerNameEntry.h"

class LayerUpdateName : public LayerNameEntry {
public:
    bool init() override;

private:
    void leave(bool sendName);
};

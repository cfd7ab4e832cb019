// The story that a new player sees before the first level. Its one button starts that level, free of charge.
#pragma once

#include "shell/ui/LayerBase.h"

class LayerLevelRequstFirst : public LayerBase {
public:
    explicit LayerLevelRequstFirst(int level) : level_(level) {}

    bool init() override;

private:
    void AniActionOutEndLogic() override;

    int level_;
};

// Counts the animations that a turn must wait for.
//
// Each takes a Hold and carries it in its last callback. The count drops when the hold is released, or when its last
// copy goes: so an animation that is cut short, because its bubble popped or its scene ended, can never stall a turn.
#pragma once

#include <memory>

class BusyCount {
public:
    class Hold {
    public:
        Hold() = default;
        // Releases every copy.
        void release() const {
            if (share_) share_->reset();
        }

    private:
        friend class BusyCount;
        std::shared_ptr<std::shared_ptr<char>> share_;
    };

    BusyCount() = default;
    BusyCount(const BusyCount&) = delete;

    [[nodiscard]] Hold hold() {
        Hold hold;
        hold.share_ = std::make_shared<std::shared_ptr<char>>(token_);
        return hold;
    }

    int value() const { return static_cast<int>(token_.use_count()) - 1; }
    explicit operator bool() const { return value() > 0; }

private:
    std::shared_ptr<char> token_ = std::make_shared<char>();
};

// Where the results of the host's chat-room and cloud-data services arrive. Slots are bound and called on the engine
// thread only. The texts mean what the host says they mean, and are valid only during the call.
#pragma once

#include <cstdint>
#include <functional>

class ChatSDK {
public:
    // The last argument of all slots but the first. Any other code is an error, and comes with null texts and zeros.
    static constexpr int kSuccess = -1;

    using TextResult = std::function<void(const char*, int code)>;
    using TextPairResult = std::function<void(const char*, const char*, int code)>;

    static inline std::function<void(int)> _onInitResult;
    static inline TextResult _onJoinRoomResult;
    static inline TextResult _onJoinAutoAddRoomResult;
    static inline TextResult _onLeaveRoomResult;
    static inline std::function<void(const char*, const char*, bool, const char*, uint64_t, int code)> _onTalkingResult;
    static inline TextResult _onGetUserListResult;
    static inline std::function<void(const char*, int count, int code)> _onGetUserCountResult;
    static inline TextResult _onGetTalkHistoriesResult;
    static inline TextResult _onGetRoomInfoByPrefixResult;

    static inline std::function<void(const char*, const char*, int, int code)> _onSetCloudDataResult;
    static inline TextPairResult _onGetCloudDataResult;
    static inline TextPairResult _onGetSimpleIdResult;
};

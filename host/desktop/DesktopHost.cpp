/*
 * Answers the game from options_ and the environment, and plays pretend reward videos on a thread
 * of its own. showRewardAd queues an id under videoMutex_ and returns; playVideos takes the ids in
 * order, waits out the length of each and posts the result to ZelSDK. The constructor settles the
 * installation id and the leaderboard address, and the destructor puts the old address back. The
 * thread is declared after the mutex, the condition and the queue, so it starts once they exist
 * and is joined before they go.
 */
#include "host/desktop/DesktopHost.h"

#include <algorithm>
#include <cstdlib>
#include <random>

#include "bridge/ZelSDK.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "host/leaderboard/Service.h"
#include "online/LeaderBoard.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

constexpr std::string_view kIdDigits = "0123456789abcdef";
constexpr size_t kIdLength = 32;

std::string makeInstallationId() {
    std::random_device entropy;
    std::string id(kIdLength, ' ');
    // 16 digits divide the generator's range evenly, so the remainder favours none.
    for (char& digit : id) digit = kIdDigits[entropy() % kIdDigits.size()];
    return id;
}

// No id is better than one that does not last: every start would add another player to the boards.
std::optional<std::string> loadInstallationId() {
    const fs::path file = files::writablePath() / "installation_id";
    std::error_code error;
    if (fs::exists(file, error)) {
        const auto text = files::read(file.string());
        // The file may still hold a good id, so it is not replaced.
        if (!text) {
            log::warning("Cannot read {}, so leaderboards are off", file.string());
            return std::nullopt;
        }
        // Cuts the line break that is written below. A text with fewer or more than 32 leading
        // digits is no id, and a new one replaces it.
        const std::string id = text->substr(0, text->find_first_not_of(kIdDigits));
        if (id.size() == kIdLength) return id;
    }
    const std::string id = makeInstallationId();
    error = files::replace(file, id + '\n');
    if (error) {
        log::warning("Cannot write {}, so leaderboards are off: {}", file.string(), error.message());
        return std::nullopt;
    }
    // A failure here is not reported: the id is already stored.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, error);
    return id;
}

// "pt_BR.UTF-8" gives "BR"; "C" gives none.
std::optional<std::string> localeCountry() {
    // A variable without a country does not end the search: with LC_ALL=C and LANG=de_DE.UTF-8 the
    // result is "DE". "es_419" is passed over too, since 419 is not two capitals.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* const value = std::getenv(variable);
        std::string_view locale = value ? value : "";
        locale = locale.substr(0, locale.find_first_of(".@"));
        const size_t separator = locale.find('_');
        if (separator == std::string_view::npos) continue;
        const std::string_view country = locale.substr(separator + 1);
        const auto isCapital = [](char c) { return c >= 'A' && c <= 'Z'; };
        if (country.size() == 2 && std::ranges::all_of(country, isCapital)) return std::string(country);
    }
    return std::nullopt;
}

}  // namespace

DesktopHost::DesktopHost(Options options)
    : options_(std::move(options)),
      installationId_(loadInstallationId()),
      builtInLeaderboardUrl_(zel::LeaderBoard::getURL()),
      videoThread_(std::bind_front(&DesktopHost::playVideos, this)) {
    // Must come after builtInLeaderboardUrl_ is read, since it can change the address that the
    // destructor restores.
    connectLeaderboard();
}

DesktopHost::~DesktopHost() {
    zel::LeaderBoard::setURL(builtInLeaderboardUrl_);
}

void DesktopHost::connectLeaderboard() {
    if (!options_.leaderboardUrl.empty()) {
        zel::LeaderBoard::setURL(options_.leaderboardUrl);
    } else if (builtInLeaderboardUrl_.empty()) {
        // When the service does not start, localService_ stays null and the address stays empty.
        localService_ = leaderboard::Service::start({.database = files::writablePath() / "leaderboard.db"});
        if (localService_) zel::LeaderBoard::setURL(localService_->url());
    }
}

void DesktopHost::trackEvent(std::string_view name, std::string_view detail) {
    log::debug("Event {}: {}", name, detail);
}

void DesktopHost::showBanner(std::string_view placement, int) {
    log::debug("No banner to show for \"{}\"", placement);
}

void DesktopHost::closeBanner() {
    log::debug("No banner to close");
}

bool DesktopHost::hasRewardAd() {
    // Fails counts as available: the game can ask for the video and is then told that it failed.
    return options_.config.rewardedVideo != HostConfig::Video::Unavailable;
}

void DesktopHost::showRewardAd(std::string_view, RewardVideoId id) {
    const std::lock_guard lock(videoMutex_);
    videos_.push_back(id);
    videoRequested_.notify_one();
}

void DesktopHost::playVideos(std::stop_token stop) {
    std::unique_lock lock(videoMutex_);
    while (videoRequested_.wait(lock, stop, [this] { return !videos_.empty(); })) {
        // The predicate never holds, so a new request cannot cut the wait short. With the default
        // length, three requests made at once finish after about 600, 1200 and 1800 ms.
        videoRequested_.wait_for(lock, stop, options_.videoLength, [] { return false; });
        // Videos still queued at a stop are dropped without a result.
        if (stop.stop_requested()) return;
        ZelSDK::postRewardAdResult(options_.config.rewardedVideo == HostConfig::Video::Succeeds, videos_.front());
        videos_.pop_front();
    }
}

bool DesktopHost::hasFull(std::string_view) {
    return options_.config.interstitials;
}

void DesktopHost::loadFullAd(std::string_view placement) {
    log::debug("No interstitial to load for \"{}\"", placement);
}

void DesktopHost::showFullAd(std::string_view placement) {
    if (options_.config.interstitials) log::info("An interstitial would show here (\"{}\")", placement);
}

std::optional<std::string> DesktopHost::getConfig(HostConfigId id) {
    switch (id) {
        case HostConfigId::CountryCode: return localeCountry();
        case HostConfigId::AppVersion: return PIPWICK_VERSION;
        case HostConfigId::UserId: return installationId_;
    }
    return std::nullopt;
}

int DesktopHost::getRemoteConfigInt(std::string_view key) {
    return options_.config.remoteValue<int>(key);
}

bool DesktopHost::getRemoteConfigBoolean(std::string_view key) {
    return options_.config.remoteValue<bool>(key);
}

std::string DesktopHost::getRemoteConfigString(std::string_view key) {
    return options_.config.remoteValue<std::string>(key);
}

void DesktopHost::rate() {
    // An empty std::function throws when called, so the callback is tested first.
    if (options_.openLink && !options_.config.storeLink.empty()) options_.openLink(options_.config.storeLink);
}

void DesktopHost::onQuit() {
    if (options_.quit) options_.quit();
}

// The shipped tables, and the host's configuration file with the remote configuration that it serves.
#include "host/recording/RecordingHost.h"
#include "shell/RemoteConfig.h"
#include "shell/tables/Table.h"
#include "tests/fuzz/Fuzz.h"

namespace {

// As the game's tables declare them: the file, and the columns that must hold integers.
struct TableFile {
    const char* name;
    int firstColumn;
    int lastColumn;
};
constexpr TableFile kTables[] = {
    {"data/DataRewardLevel.json", 0, 6}, {"data/DataTaskDaily.json", 3, 10}, {"data/DataTask.json", 2, 8},
    {"data/DataDaily28.json", 1, 6},     {"data/DataChallenge.json", 1, 1},
};
constexpr size_t kHostConfig = std::size(kTables);

void readTable(const TableFile& file, std::string_view bytes) {
    fuzz::put(file.name, bytes);
    const Table table(file.name, file.firstColumn, file.lastColumn);
    long sum = 0;
    for (int row = -1; row <= table.rowCount(); ++row) {
        for (int column = -1; column <= file.lastColumn + 1; ++column) sum += table.at(row, column);
        for (int pair = -1; pair <= Table::kRewardPairs; ++pair)
            sum += table.rewardGood(row, pair) + table.rewardCount(row, pair);
    }
    (void)sum;
}

// The desktop host reads the file at start and serves its remote values, which the game reads next.
void readHostConfig(std::string_view bytes) {
    const std::optional<HostConfig> config = HostConfig::load(fuzz::put("host.json", bytes));
    if (!config) return;
    RecordingHost host(*config);
    RemoteConfig::load();
    for (const auto& [key, value] : config->remote) {
        if (const auto* text = std::get_if<std::string>(&value)) {
            bool on = false;
            RemoteConfig::parsePlayerType(*text);
            RemoteConfig::parseSwitch(*text, on);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::begin();
    const auto [reader, bytes] = fuzz::choose(data, size, kHostConfig + 1);
    if (reader == kHostConfig) {
        readHostConfig(bytes);
    } else {
        readTable(kTables[reader], bytes);
    }
    return 0;
}

#include "host/leaderboard/Database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

namespace leaderboard {
namespace {

void check(int result) {
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE)
        throw DatabaseError(sqlite3_errstr(result));
}

int bind(sqlite3_stmt* statement, int index, int64_t number) {
    return sqlite3_bind_int64(statement, index, number);
}

int bind(sqlite3_stmt* statement, int index, std::string_view text) {
    // A null pointer would bind NULL.
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_TRANSIENT,
                               SQLITE_UTF8);
}

}  // namespace

Rows::Rows(sqlite3_stmt* statement) : statement_(statement, sqlite3_finalize) {}

bool Rows::next() {
    const int result = sqlite3_step(statement_.get());
    check(result);
    return result == SQLITE_ROW;
}

int64_t Rows::number(int column) const {
    return sqlite3_column_int64(statement_.get(), column);
}

std::string Rows::text(int column) const {
    const unsigned char* const bytes = sqlite3_column_text(statement_.get(), column);
    return {bytes, bytes + sqlite3_column_bytes(statement_.get(), column)};
}

Database::Database(const std::filesystem::path& file) : connection_(nullptr, sqlite3_close) {
    // It holds every player's user id, which is their only credential. SQLite gives its journals the same mode.
    if (file != ":memory:") {
        if (const int made = ::open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR); made >= 0) {
            ::close(made);
        }
    }
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(file.c_str(), &connection);
    connection_.reset(connection);
    check(result);
    runScript(R"(
        PRAGMA busy_timeout = 5000;
        PRAGMA journal_mode = WAL;
        PRAGMA synchronous = FULL;
        PRAGMA cache_size = -32768;  -- At most 32 MiB: room for the indexes that ranks are counted in.
    )");
}

Rows Database::query(const char* sql, Values values) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
    Rows rows(statement);
    int index = 0;
    for (const auto& value : values) {
        check(std::visit([&](auto held) { return bind(statement, ++index, held); }, value));
    }
    return rows;
}

int Database::change(const char* sql, Values values) {
    query(sql, values).next();
    return sqlite3_changes(connection_.get());
}

void Database::runScript(const char* sql) {
    check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr));
}

void Database::rollBack() {
    // Fails only when SQLite has already rolled back by itself.
    sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

}  // namespace leaderboard

#include "host/leaderboard/Database.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace leaderboard {
namespace {

// A step that works answers SQLITE_ROW or SQLITE_DONE rather than SQLITE_OK, so all three pass.
void check(int result) {
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE)
        throw DatabaseError(sqlite3_errstr(result));
}

int bind(sqlite3_stmt* statement, int index, int64_t number) {
    return sqlite3_bind_int64(statement, index, number);
}

// SQLITE_TRANSIENT makes SQLite copy the bytes at once. The caller's text may be gone by the time
// that Rows::next runs the statement.
int bind(sqlite3_stmt* statement, int index, std::string_view text) {
    // A null pointer would bind NULL.
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_TRANSIENT,
                               SQLITE_UTF8);
}

// The reset ends the statement's read of the file, and clearing the bindings lets go of the copied
// texts. A reset repeats the error of the last step, which next() has already thrown, so its
// result is not used.
void resetStatement(sqlite3_stmt* statement) {
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

void finalizeStatement(sqlite3_stmt* statement) {
    sqlite3_finalize(statement);
}

// SQLite would open a file that it cannot write for reading only, and fail later with "unable to open database file"
// at the first write. The journals lie beside the file, so its folder must take new files too.
void checkWritable(const std::filesystem::path& file) {
    const auto failure = [&](std::string_view what) {
        return DatabaseError(fmt::format("cannot {} ({}): give --db a file in a folder that this user may write", what,
                                         std::strerror(errno)));
    };
    // A new file is made here with access for its owner only, and SQLite then takes the empty file
    // as a new database. A file that exists keeps its mode.
    const int made = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (made < 0) throw failure(fmt::format("write {}", file.string()));
    ::close(made);
    // A bare name such as "boards.db" has no parent path, so the current folder is tested.
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    if (::access(folder.c_str(), W_OK) != 0) throw failure(fmt::format("make files in {}", folder.string()));
}

}  // namespace

Rows::Rows(sqlite3_stmt* statement, bool kept) : statement_(statement, kept ? resetStatement : finalizeStatement) {}

// Stop calling it once it has given false: another step would run the statement from the start.
bool Rows::next() {
    const int result = sqlite3_step(statement_.get());
    check(result);
    return result == SQLITE_ROW;
}

int64_t Rows::number(int column) const {
    return sqlite3_column_int64(statement_.get(), column);
}

std::string Rows::text(int column) const {
    // The text is fetched before its length, because the fetch may convert the value and change
    // its size. A NULL column gives an empty string.
    const unsigned char* const bytes = sqlite3_column_text(statement_.get(), column);
    return {bytes, bytes + sqlite3_column_bytes(statement_.get(), column)};
}

Database::Database(const std::filesystem::path& file) : file_(file), connection_(nullptr, sqlite3_close) {
    // It holds every player's user id, which is their only credential. SQLite gives its journals the same mode.
    if (file != ":memory:") checkWritable(file);
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(file.c_str(), &connection);
    // Stored before the check, because SQLite usually gives a handle even when opening fails, and
    // it has to be closed.
    connection_.reset(connection);
    check(result);
    try {
        runScript(R"(
            PRAGMA busy_timeout = 5000;
            PRAGMA journal_mode = WAL;
            PRAGMA synchronous = FULL;
            PRAGMA cache_size = -32768;  -- At most 32 MiB for each connection.
            PRAGMA mmap_size = 1073741824;  -- Reads from the first GiB of the file share the system's cache.
        )");
    } catch (const DatabaseError& error) {
        throw DatabaseError(
            fmt::format("{} is not a database that can be used ({}): give --db a leaderboard database, or a new file",
                        file.string(), error.what()));
    }
}

Database::~Database() {
    // The statements go before connection_ does: sqlite3_close refuses a connection that still has
    // some.
    for (const auto& [sql, statement] : statements_) sqlite3_finalize(statement);
}

Rows Database::query(const std::string& sql, Values values) {
    // A new SQL text gets a null entry here, filled in below once the statement is prepared.
    sqlite3_stmt*& kept = statements_[sql];
    // A statement whose rows are still being read serves no second caller.
    const bool isFree = kept == nullptr || !sqlite3_stmt_busy(kept);
    // If a loop over the rows of a query runs the same SQL again, the inner call gets a statement
    // of its own, which its Rows finalizes.
    sqlite3_stmt* statement = isFree ? kept : nullptr;
    if (!statement) {
        const int prepared = sqlite3_prepare_v2(connection_.get(), sql.c_str(), -1, &statement, nullptr);
        if (prepared != SQLITE_OK) {
            sqlite3_finalize(statement);
            if (!kept) statements_.erase(sql);
            throw DatabaseError(sqlite3_errmsg(connection_.get()));
        }
        if (isFree) kept = statement;
    }
    // Made before the binding, so that a value that fails to bind still gets the statement reset
    // or finalized.
    Rows rows(statement, isFree);
    int index = 0;
    for (const auto& value : values) {
        check(std::visit([&](auto held) { return bind(statement, ++index, held); }, value));
    }
    return rows;
}

int Database::change(const std::string& sql, Values values) {
    // One step carries out a statement that gives no rows. The temporary Rows ends on this line,
    // which resets the statement.
    query(sql, values).next();
    return sqlite3_changes(connection_.get());
}

void Database::runScript(const char* sql) {
    char* message = nullptr;
    const int result = sqlite3_exec(connection_.get(), sql, nullptr, nullptr, &message);
    const std::string text = message ? message : sqlite3_errstr(result);
    sqlite3_free(message);
    if (result != SQLITE_OK) throw DatabaseError(text);
}

int64_t Database::pragma(std::string_view name) {
    Rows rows = query(fmt::format("PRAGMA {}", name), {});
    return rows.next() ? rows.number(0) : 0;
}

// A ROLLBACK without a savepoint's name ends every level at once. An inner failure must therefore
// pass through the outer `work` too, whose own rollback then finds nothing to do.
void Database::rollBack() {
    // Fails only when SQLite has already rolled back by itself.
    sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

}  // namespace leaderboard

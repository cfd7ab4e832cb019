// A thin layer over SQLite. Values reach a statement only as bound parameters. One thread at a time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace leaderboard {

// What every operation here throws when SQLite fails.
struct DatabaseError : std::runtime_error {
    using runtime_error::runtime_error;
};

class Rows {
public:
    // Moves to the next row; the first call runs the statement.
    bool next();
    int64_t number(int column) const;
    std::string text(int column) const;

private:
    friend class Database;
    explicit Rows(sqlite3_stmt* statement);

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_;
};

class Database {
public:
    using Values = std::initializer_list<std::variant<int64_t, std::string_view>>;

    // Creates the file if there is none. What has been committed is on the disk.
    explicit Database(const std::filesystem::path& file);

    // `values` are bound to ?1, ?2 and so on.
    Rows query(const char* sql, Values values);
    // Gives the number of rows that changed.
    int change(const char* sql, Values values);
    void runScript(const char* sql);

    // Keeps all that `work` changes or, if it throws, none of it. Transactions nest.
    template <class Work>
    void transact(Work work) {
        runScript("SAVEPOINT work");
        try {
            work();
            runScript("RELEASE work");
        } catch (...) {
            rollBack();
            throw;
        }
    }

private:
    void rollBack();

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace leaderboard

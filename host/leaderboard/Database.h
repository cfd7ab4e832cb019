// A thin layer over SQLite. Values reach a statement only as bound parameters. One thread at a time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace leaderboard {

// What every operation here throws when SQLite fails, or when a file cannot serve. Its text says what to do.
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
    // A kept statement is reset when the rows end, and another one finalized.
    Rows(sqlite3_stmt* statement, bool kept);

    std::unique_ptr<sqlite3_stmt, void (*)(sqlite3_stmt*)> statement_;
};

class Database {
public:
    using Values = std::initializer_list<std::variant<int64_t, std::string_view>>;

    // Creates the file if there is none. What has been committed is on the disk.
    explicit Database(const std::filesystem::path& file);
    ~Database();

    // `values` are bound to ?1, ?2 and so on. A statement is prepared once, and kept for the next query.
    Rows query(const std::string& sql, Values values);
    // Gives the number of rows that changed.
    int change(const std::string& sql, Values values);
    void runScript(const char* sql);
    // The value of a pragma that reads a number, as "user_version".
    int64_t pragma(std::string_view name);

    // Keeps all that `work` changes or, if it throws, none of it. Transactions nest. What the outermost one reads is
    // one moment of the file, whatever other connections write meanwhile.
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

    const std::filesystem::path& file() const { return file_; }

private:
    void rollBack();

    std::filesystem::path file_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
    std::unordered_map<std::string, sqlite3_stmt*> statements_;
};

}  // namespace leaderboard

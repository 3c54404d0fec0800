#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace bramfin::server {

/// A failure of SQLite, with its primary result code and its own words.
class DatabaseError : public std::runtime_error {
public:
    DatabaseError(int code, const std::string& reason)
        : std::runtime_error("the services' database failed: " + reason), code_(code), reason_(reason) {}

    int code() const { return code_; }
    const std::string& reason() const { return reason_; }

private:
    int code_;
    std::string reason_;
};

/// The services' SQLite file, which only its owner can read. Several processes may have it open, but one object
/// serves one thread at a time. Every failure throws DatabaseError.
class Database {
public:
    using Values = std::initializer_list<std::variant<std::int64_t, std::string_view>>;

    /// The columns of one result. NULL reads as the empty text, and as 0.
    struct Row {
        std::vector<std::string> columns;

        const std::string& text(std::size_t column) const { return columns.at(column); }
        std::int64_t number(std::size_t column) const;
    };

    explicit Database(const std::string& path);

    /// Runs statements that take no values, such as a service's schema.
    void runScript(const char* script);

    /// Runs one statement with `values` in place of its question marks.
    std::vector<Row> run(std::string_view sql, Values values = {});
    std::optional<Row> findRow(std::string_view sql, Values values = {});

    /// Keeps all that `work` writes, or nothing of it if it throws.
    void transact(const std::function<void()>& work);

private:
    void check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
};

} // namespace bramfin::server

#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3_stmt;

namespace bramfin {

/// The values for a statement's `?` parameters, in order.
using SqlValues = std::initializer_list<std::variant<std::int64_t, std::string_view>>;

/// A prepared statement on the save. Parameters count from 1 and columns from 0; failures throw std::runtime_error.
class SQLiteStatement {
public:
    static constexpr int kRow = 100;
    static constexpr int kDone = 101;

    explicit SQLiteStatement(sqlite3_stmt* handle) : handle_(handle) {}

    void bindText(std::string_view value, int index);
    /// 64 bits, so that no number is cut short on its way into the save.
    void bindInt(std::int64_t value, int index);
    void bind(SqlValues values);

    /// Gives kRow while a row is ready and kDone at the end.
    int step();

    int columnInt(int column) const;
    std::string columnText(int column) const;

    /// Releases the statement ahead of its destruction.
    void finalize() { handle_.reset(); }

private:
    struct Finalizer {
        void operator()(sqlite3_stmt* handle) const;
    };

    std::unique_ptr<sqlite3_stmt, Finalizer> handle_;
};

} // namespace bramfin

#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rill::network {

/// One cookie.
struct CookieRecord {
    /// Reads a line of a Netscape cookie file. Nothing for a comment or a line of too few columns.
    static std::optional<CookieRecord> fromLine(std::string_view line);
    std::string toLine() const;

    bool operator==(const CookieRecord&) const = default;

    std::string domain; ///< Without a leading point.
    bool includeSubdomains = false;
    std::string path;
    bool secure = false;
    std::string name;
    std::string value;
    /// Seconds since 1970, or 0 for as long as the program runs. A number, since a cookie goes out only until it
    /// expires, and of 64 bits, so that years after 2038 stay in the future; a column that is no number reads as 0.
    std::int64_t expires = 0;
};

/// The HTTP client's cookies and their file. It does no locking of its own.
class CookieStore {
public:
    /// A full path.
    void setFileName(std::string path) { fileName_ = std::move(path); }

    /// Replaces the cookies by those of the file, unless that is missing or empty.
    void readFile();
    /// Writes the file whole, under a temporary name first, and says whether that worked.
    bool writeFile() const;

    /// The first cookie that may go to the URL: its host, path and scheme fit, and it has not expired by `now`.
    std::optional<CookieRecord> findForUrl(const std::string& url, std::time_t now = std::time(nullptr)) const;

    /// A domain gets one cookie from its answers: a new one replaces the old, whatever their names.
    void updateOrAdd(CookieRecord cookie);

    const std::vector<CookieRecord>& getRecords() const { return records_; }

private:
    std::string fileName_;
    std::vector<CookieRecord> records_;
};

} // namespace rill::network

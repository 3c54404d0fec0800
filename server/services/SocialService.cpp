/*
 * Handles social login, profile refresh, graph calls made of a method and a path, and player
 * pictures. Login creates the player row that the other calls look up and stores the permissions
 * that several graph calls require. Each graph call builds a Player, whose constructor
 * authenticates the caller, and answer then routes the request to one of its methods. A score
 * stays NULL until the first one is posted, and the friend and score lists depend on that.
 */
#include "server/protocol/Paths.h"
#include "server/protocol/Social.h"
#include "server/services/Services.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace bramfin::server {
namespace {

// A player's friends are all the others who have logged in here. The public id is not the support id, which only the
// player and the support desk should know.
constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS players (
        id         INTEGER PRIMARY KEY AUTOINCREMENT,
        support_id TEXT UNIQUE NOT NULL,
        name       TEXT NOT NULL,
        pattern_id INTEGER NOT NULL,
        score      INTEGER
    );
    CREATE TABLE IF NOT EXISTS permissions (
        player_id  INTEGER NOT NULL,
        permission TEXT NOT NULL,
        PRIMARY KEY (player_id, permission)
    );
    CREATE TABLE IF NOT EXISTS game_requests (
        recipient_id INTEGER NOT NULL,
        sender_id    INTEGER NOT NULL,
        title        TEXT NOT NULL,
        message      TEXT NOT NULL,
        data         TEXT NOT NULL,
        PRIMARY KEY (recipient_id, sender_id)
    ))";

// The one refusal for a player who has not logged in, a child's account, a missing permission and
// an unsupported method, so the reply does not tell these cases apart.
constexpr Refusal kNotAllowed{Status::Forbidden, error::kNotAllowed};

constexpr std::string_view kPermissions[] = {social::kPublicProfile, social::kUserFriends, social::kPublishActions};
constexpr std::size_t kLongestName = 96;      ///< In bytes.
constexpr std::size_t kLongestRequest = 1024; ///< Its three texts together, in bytes.
constexpr std::int64_t kPageSize = 25;

// The whole text must be one number that is not negative and fits the type. "12" gives 12, while
// "", "12a", "-1" and a value too large for Number are refused as malformed.
template <class Number>
Number parseNumber(std::string_view digits) {
    Number number = 0;
    const auto [end, problem] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (problem != std::errc() || end != digits.data() + digits.size() || number < 0)
        throw kMalformed;
    return number;
}

/// `row` begins with a player's id and name.
json::Value userOf(const Database::Row& row) {
    return json::Value(json::ofTexts({{"id", row.text(0)}, {"name", row.text(1)}}));
}

/// `rows` hold id, name and score.
json::Value scoresOf(const std::vector<Database::Row>& rows) {
    json::Array entries;
    for (const auto& row : rows)
        entries.emplace_back(json::Object{{"user", userOf(row)}, {"score", json::number(row.number(2))}});
    return json::Value(entries);
}

/// A player who has logged in, for the length of one call.
class Player {
public:
    // Authentication comes first, so a wrong key is refused before the players table is read. An
    // account with a proven key but no row here has not logged in, and is not allowed. The id is
    // kept as text because answer compares it with paths such as "7/scores".
    Player(Database& database, const Fields& fields) : database_(database) {
        const auto row =
            database.findRow("SELECT id, name FROM players WHERE support_id = ?", {authenticate(database, fields)});
        if (!row)
            throw kNotAllowed;
        id_ = row->text(0);
        name_ = row->text(1);
    }

    // Permissions only add up: one that is already stored is ignored, and one that a later login
    // leaves out stays granted. Names outside kPermissions are refused.
    void grant(const json::Array& permissions) {
        for (const json::Value& permission : permissions) {
            const auto* known = std::ranges::find(kPermissions, permission.to_str());
            if (known == std::end(kPermissions))
                throw kMalformed;
            database_.run("INSERT OR IGNORE INTO permissions VALUES (?, ?)", {id_, *known});
        }
    }

    json::Object listPermissions() const {
        json::Array granted;
        for (const auto& row : database_.run("SELECT permission FROM permissions WHERE player_id = ?", {id_}))
            granted.emplace_back(row.text(0));
        return {{"permissions", json::Value(granted)}};
    }

    // The order of the tests matters. The two POST routes come first, then every other method but
    // GET is refused, so the paths below need not look at the method again. "me/apprequests"
    // therefore sends on POST and lists on GET. Player 7 may post only to "7/scores"; a POST to
    // "8/scores" matches no route and is not allowed.
    json::Object answer(const std::string& method, const std::string& path, const json::Object& parameters) {
        // Parsed as int, so a score beyond that type's range is refused although postScore takes
        // 64 bits.
        if (method == "POST" && path == id_ + "/scores")
            return postScore(parseNumber<int>(Fields(parameters).text("score")));
        if (method == "POST" && path == "me/apprequests")
            return postRequest(Fields(parameters));
        if (method != "GET")
            throw kNotAllowed;
        if (path == "me")
            return json::ofTexts({{"id", id_}, {"first_name", name_}});
        if (path == "me/friends")
            return listFriends(Friends::All);
        if (path == "me/invitable_friends")
            return listFriends(Friends::WithoutScore);
        if (path == "me/apprequests")
            return listRequests();
        if (path == id_ + "/scores")
            return readScore();
        // Without "after", find yields null, which listScores takes as a request for the first
        // page.
        if (path == std::string(social::kApplicationId) + "/scores")
            return listScores(json::find<std::string>(parameters, "after"));
        throw kNotFound;
    }

private:
    enum class Friends { All, WithoutScore };

    // Throws instead of returning a result, so the methods call it before they read or change
    // anything.
    void require(std::string_view permission) const {
        if (!database_.findRow("SELECT 1 FROM permissions WHERE player_id = ? AND permission = ?", {id_, permission}))
            throw kNotAllowed;
    }

    // A player who has posted no score gets an empty list, since the NULL row is filtered out. No
    // permission is required here.
    json::Object readScore() const {
        return {{"data", scoresOf(database_.run("SELECT id, name, score FROM players WHERE id = ? AND score NOT NULL",
                                                {id_}))}};
    }

    /// The best score stays, in whatever order posts arrive.
    json::Object postScore(std::int64_t score) {
        require(social::kPublishActions);
        // SQLite's max of two values is NULL if either is, so coalesce turns a missing score into
        // 0 first. A first post of 50 stores 50, and a later 30 leaves it at 50.
        database_.run("UPDATE players SET score = max(?, coalesce(score, 0)) WHERE id = ?", {score, id_});
        return {{"success", json::Value(true)}};
    }

    // One query serves both lists. All binds 1, which makes the bracketed condition true for each
    // row; WithoutScore binds 0, which leaves the players whose score is NULL.
    json::Object listFriends(Friends which) const {
        require(social::kUserFriends);
        json::Array friends;
        for (const auto& row :
             database_.run("SELECT id, name FROM players WHERE id != ? AND (? OR score IS NULL) ORDER BY id",
                           {id_, std::int64_t{which == Friends::All}}))
            friends.push_back(userOf(row));
        return {{"data", json::Value(friends)}};
    }

    /// It replaces the sender's last one to the same friend, so that nobody can be flooded. Unknown ids are skipped.
    json::Object postRequest(const Fields& request) {
        require(social::kUserFriends);
        const std::string& title = request.text("title");
        const std::string& message = request.text("message");
        const std::string& data = request.text("data");
        // The sum counts, not each text: 1024 bytes in total pass and 1025 are refused before
        // anything is stored.
        if (title.size() + message.size() + data.size() > kLongestRequest)
            throw kMalformed;
        // Selecting from players yields no row for an unknown id, which is how such ids drop out.
        // The primary key of recipient and sender makes OR REPLACE act on the earlier request.
        for (const json::Value& recipient : request.get<json::Array>("to"))
            database_.run("INSERT OR REPLACE INTO game_requests SELECT id, ?, ?, ?, ? FROM players WHERE id = ?",
                          {id_, title, message, data, recipient.to_str()});
        return {{"success", json::Value(true)}};
    }

    json::Object listRequests() const {
        json::Array requests;
        // A replaced request is a new row with a new rowid, so it moves to the end of the list.
        // Listing leaves the requests in the table.
        for (const auto& row : database_.run("SELECT sender_id, title, message, data FROM game_requests "
                                             "WHERE recipient_id = ? ORDER BY rowid",
                                             {id_}))
            requests.emplace_back(json::ofTexts(
                {{"from", row.text(0)}, {"title", row.text(1)}, {"message", row.text(2)}, {"data", row.text(3)}}));
        return {{"data", json::Value(requests)}};
    }

    /// The best first, and of equals the one who joined first. A cursor is "score:id" of the last entry handed out,
    /// so a score that is posted between two pages makes nobody appear twice.
    json::Object listScores(const std::string* cursor) const {
        require(social::kUserFriends);
        // These start values lie before the first entry of the order, so without a cursor each
        // posted score qualifies.
        std::int64_t score = std::numeric_limits<std::int64_t>::max();
        std::int64_t id = 0;
        if (cursor) {
            const std::size_t colon = cursor->find(':');
            score = parseNumber<std::int64_t>(cursor->substr(0, colon));
            id = parseNumber<std::int64_t>(cursor->substr(colon + 1));
        }
        // After the cursor "50:7" come players with 50 points and an id above 7, then those below
        // 50. The condition must follow the same order as ORDER BY, or pages would overlap or
        // leave gaps. A NULL score satisfies neither comparison, so players without one are left
        // out.
        const auto rows = database_.run("SELECT id, name, score FROM players WHERE score < ? OR (score = ? AND id > ?) "
                                        "ORDER BY score DESC, id LIMIT ?",
                                        {score, score, id, kPageSize});
        json::Object page{{"data", scoresOf(rows)}};
        // Only a full page carries a cursor. With exactly 25 scores the client gets one and finds
        // the next page empty; with fewer it gets none, and an empty result never reaches
        // rows.back().
        if (std::ssize(rows) == kPageSize) {
            const json::Value cursors(json::ofTexts({{"after", rows.back().text(2) + ':' + rows.back().text(0)}}));
            page.emplace("paging", json::Object{{"cursors", cursors}});
        }
        return page;
    }

    Database& database_;
    std::string id_;
    std::string name_;
};

/// Renews the name and the picture of a player who has logged in.
json::Object refresh(Database& database, const Fields& fields) {
    // Building the Player authenticates the call and checks the login, so the support id used in
    // the update below is already proven.
    const Player player(database, fields);
    const std::string& name = fields.text("name");
    if (name.size() > kLongestName)
        throw kMalformed;
    database.run("UPDATE players SET name = ?, pattern_id = ? WHERE support_id = ?",
                 {name, parseNumber<std::int64_t>(fields.text("patternId")), fields.text("supportId")});
    return player.listPermissions();
}

// The steps build on each other. The insert gives a new player a row with an empty name and
// pattern 0, because the Player constructor refuses a support id without one; refresh then fills
// in both values. For a returning player the insert is ignored, which keeps the id and the score.
json::Object logIn(Database& database, const Fields& fields) {
    const std::string& supportId = authenticate(database, fields);
    if (database.findRow("SELECT 1 FROM accounts WHERE support_id = ? AND is_child", {supportId}))
        throw kNotAllowed;
    database.run("INSERT OR IGNORE INTO players (support_id, name, pattern_id) VALUES (?, '', 0)", {supportId});
    Player(database, fields).grant(fields.get<json::Array>("permissions"));
    return refresh(database, fields);
}

/// `name` is "ID/picture". Nobody uploads a picture: it is the portrait of the player's pattern.
Response servePicture(Dispatcher& dispatcher, std::string_view name) {
    // "12/picture" splits into the id "12" and the rest "/picture". Without a slash the whole name
    // is taken as the id, the rest is empty, and the check below refuses it.
    const std::string_view id = name.substr(0, name.find('/'));
    const auto player = dispatcher.database().findRow("SELECT pattern_id FROM players WHERE id = ?", {id});
    if (!player || name.substr(id.size()) != "/picture")
        throw kNotFound;
    // Pattern 3 leads to "portraits/3.png".
    return serveSiteFile(dispatcher.config(), "portraits/" + player->text(0) + ".png");
}

} // namespace

void addSocialService(Dispatcher& dispatcher) {
    Database& database = dispatcher.database();
    database.runScript(kSchema);
    dispatcher.addCall(path::kSocialLogin, [&database](auto& fields) { return logIn(database, fields); });
    dispatcher.addCall(path::kSocialRefresh, [&database](auto& fields) { return refresh(database, fields); });
    dispatcher.addCall(path::kSocialGraph, [&database](const Fields& fields) {
        return Player(database, fields)
            .answer(fields.text("method"), fields.text("path"), fields.get<json::Object>("parameters"));
    });
    dispatcher.addFiles(path::kSocialPictures,
                        [&dispatcher](auto name, auto&) { return servePicture(dispatcher, name); });
}

} // namespace bramfin::server

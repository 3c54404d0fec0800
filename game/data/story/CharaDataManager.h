#pragma once

#include <string>
#include <vector>

namespace bramfin {

struct CharaData {
    int id = 0;
    std::string name;
};

/// The names of those who speak in the stories.
class CharaDataManager {
public:
    static CharaDataManager* getInstance();
    virtual ~CharaDataManager();

    /// Reads characters.json, in place of what was read before.
    void load();
    /// The same, as after a change of language.
    void reload() { load(); }

    /// An unknown id gives an empty record.
    CharaData getChara(int id) const;

private:
    CharaDataManager() = default;

    std::vector<CharaData> cast_;
};

} // namespace bramfin

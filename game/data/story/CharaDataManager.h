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

    void reload();

    /// An unknown id gives an empty record.
    CharaData getChara(int id) const;

private:
    CharaDataManager() { reload(); }

    std::vector<CharaData> cast_;
};

} // namespace bramfin

#include "game/data/system/OtherParameter.h"

#include "game/base/DataUtil.h"
#include "game/base/NumberUtil.h"
#include "game/base/Text.h"

#include <stdexcept>

namespace bramfin {

OtherParameter* OtherParameter::getInstance() {
    static OtherParameter instance;
    return &instance;
}

void OtherParameter::reload() {
    const auto records = DataUtil::loadMasterData("other_parameters.json");
    values_.clear();
    if (records.empty())
        return;
    for (const auto& [key, value] : records.front())
        values_[key] = NumberUtil::parseLongLong(value.asString());
}

std::int64_t OtherParameter::getInt64(std::string_view key) const {
    const auto found = values_.find(key);
    if (found == values_.end())
        throw std::runtime_error(format("other_parameters.json lacks \"%s\"", key));
    return found->second;
}

} // namespace bramfin

/*
 * Turns a gift into a JSON object and back. Both directions walk one table of names and members,
 * so an amount added there is both written and required.
 */
#include "server/protocol/Gift.h"

namespace bramfin {
namespace {

constexpr std::pair<const char*, int Gift::*> kAmounts[] = {
    {"dia", &Gift::dia}, {"coin", &Gift::coin}, {"ticket", &Gift::ticket}, {"candy", &Gift::candy}};

} // namespace

json::Object Gift::toJson() const {
    json::Object object = json::ofTexts({{"sortKey", sortKey}});
    // Written as 1 or 0, because fromJson asks for a number and would refuse a JSON boolean.
    object["diaMachine"] = json::number(diaMachine);
    for (const auto& [name, member] : kAmounts)
        object[name] = json::number(this->*member);
    return object;
}

std::optional<Gift> Gift::fromJson(const json::Object& object) {
    const auto* sortKey = json::find<std::string>(object, "sortKey");
    const auto machines = json::findInt(object, "diaMachine");
    if (!sortKey || !machines)
        return std::nullopt;

    // Only 1 counts as true; 0, 2 or -1 give false.
    Gift gift{.sortKey = *sortKey, .diaMachine = machines == 1};
    for (const auto& [name, member] : kAmounts) {
        const auto amount = json::findInt(object, name);
        if (!amount)
            return std::nullopt;
        gift.*member = *amount;
    }
    return gift;
}

} // namespace bramfin

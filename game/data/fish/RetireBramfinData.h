#pragma once

#include "engine/core/Ref.h"
#include "game/data/database/SQLiteBase.h"

#include <cstdint>
#include <string>

namespace bramfin {

/// A retired fish. The empty record stands for none.
struct RetireBramfinRecord {
    std::string name;
    int generation = 0;
    int gender = 0;
    int patternId = 0;
    /// In decimal digits.
    std::string power;
};

/// The fish that retired in honour and still swim in the back of the pond.
class RetireBramfinData : public rill::Ref, public SQLiteBase {
public:
    static RetireBramfinData* create() { return rill::make<RetireBramfinData>(); }
    RetireBramfinData() : SQLiteBase("retire_bramfin_data") {}
    bool init() { return true; }

    bool hasRecord() const;
    RetireBramfinRecord loadRandom() const;
    RetireBramfinRecord loadByGeneration(int generation) const;

    bool insert(const std::string& name, int generation, int gender, int patternId, std::uint64_t power);

    /// Adds the current fish and has the pond show it first.
    bool insertCurrentBramfin();
};

} // namespace bramfin

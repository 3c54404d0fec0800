#pragma once

#include "game/ui/share/ShareImages.h"

namespace bramfin {

/// The heron flies off with the current fish.
class RandomEventRetireShareImageSkeel : public RandomEventRetireShareImageBase {
public:
    static RandomEventRetireShareImageBase* create() { return rill::make<RandomEventRetireShareImageSkeel>(); }
    bool init() override;
};

/// The current fish goes over the weir.
class RandomEventRetireShareImageWeir : public RandomEventRetireShareImageBase {
public:
    static RandomEventRetireShareImageBase* create() { return rill::make<RandomEventRetireShareImageWeir>(); }
    bool init() override;
};

/// The current fish rides a firework.
class RandomEventRetireShareImageSparkbob : public RandomEventRetireShareImageBase {
public:
    static RandomEventRetireShareImageBase* create() { return rill::make<RandomEventRetireShareImageSparkbob>(); }
    bool init() override;
};

/// The Drakkow that the current fish has become.
class RandomEventRetireShareImageEvolution : public RandomEventRetireShareImageBase {
public:
    static RandomEventRetireShareImageBase* create() { return rill::make<RandomEventRetireShareImageEvolution>(); }
    bool init() override;
};

/// The still picture of the current fish as a Drakkow, which goes by its pattern and its gender.
std::string_view getDrakkowPictureFile();

/// The current fish held still, without a shadow, for a picture.
rill::Node* makeStillFish(float scale, float degrees);

} // namespace bramfin

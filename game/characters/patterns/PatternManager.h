#pragma once

#include "engine/scene/Node.h"
#include "game/characters/patterns/PatternData.h"
#include "game/characters/patterns/PatternSlot.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace bramfin {

/// Composes the textures of patterned fish into the writable folder, where they stay for later starts.
///
/// A run makes the first part of its slot at once and one more on each frame after. It posts `notif::kPatternCreatePer`
/// after each part but the last, and `notif::kPatternCreateFinish` after that. Runs of different slots go side by
/// side; a new run for a slot replaces the one in progress.
class PatternManager : public rill::Node {
public:
    /// From a part's key, followed by ".png", to the name of its texture file.
    using PartList = std::map<std::string, std::string>;

    static PatternManager* getInstance();

    /// Starts the three runs of the current fish.
    void createAllTextures();
    /// Composes a pattern in one of the current fish's slots, and in its gender.
    void createTextures(int patternId, PatternSlot slot);
    /// The smallest size with only what "wait" and "hop" need, for a fish on the hook.
    void createChild2Textures(int patternId);
    /// Only what a match needs. Gender 1 is male.
    void createEnemyTextures(int patternId, GrowthType size, int gender);

    /// The parts of the latest runs of the current fish's three slots.
    int getTotalPartCount() const;

    /// Whether a slot holds all its parts, or with a prefix all those of that label.
    bool hasTextures(PatternSlot slot, std::string_view prefix = {}) const;
    std::string getAnimationPath(PatternSlot slot) const;
    /// What to preload: each part's file in the slot, or the plain one where the slot lacks it.
    std::vector<std::string> getTextureFiles(PatternSlot slot) const;

    /// Deletes a slot from the disk, and ends its run.
    void removeTextures(PatternSlot slot);
    void removeAllTextures();
    /// Drops a slot from memory only. Fish that are on screen keep their look.
    void releaseTextures(PatternSlot slot);
    /// The full-grown fish becomes the previous generation's. Does nothing when it has no textures.
    void moveMineToPrev();

    virtual PartList getPartList() const { return partList_; }
    virtual void setPartList(PartList partList) { partList_ = std::move(partList); }

    static std::string_view getSlotName(PatternSlot slot);
    static std::string_view getGrowthName(GrowthType size);
    /// The two small sizes are drawn once for each group of patterns.
    static std::string getPatternFilePath(int patternId, GrowthType size);

private:
    struct Run;

    PatternManager() { loadPartList(); }
    void loadPartList();
    /// Empty for a part that the list lacks.
    std::string getPartFileName(const PatternData& part) const;

    void startRun(PatternSlot slot, int patternId, GrowthType size, int gender, std::vector<std::string> labels);
    /// One step of a run: the part at `index`. The next is begun on a frame after this one has been written.
    void createNextTexture(const std::vector<PatternData>& parts, int index, bool isMale, GrowthType slot,
                           const std::string& slotName, const std::string& sizeClass, const PatternColors& colors,
                           const std::vector<std::string>& labels);
    /// `onDone` hears whether the part was written, at once where it cannot be.
    void writePart(const PatternData& part, bool isMale, const std::string& slotName, const std::string& sizeClass,
                   const PatternColors& colors, const std::vector<std::string>& labels,
                   std::function<void(bool)> onDone) const;
    void onTextureCreated(PatternSlot slot);
    void stopRun(PatternSlot slot);

    /// Scrambles every part file that the slot holds; those scrambled already are left as they are.
    void scrambleTextures(PatternSlot slot) const;
    /// The parts and colours of a pattern at a size, from its file.
    PatternFile loadPatternFile(int patternId, GrowthType size) const;

    PartList partList_;
    /// By slot: the parts finished in its latest run, the parts of that run, and the index of the next.
    std::map<PatternSlot, int> doneCounts_;
    std::map<PatternSlot, int> totalCounts_;
    std::map<PatternSlot, int> nextIndices_;
    /// By slot: whether a part is being written, and the number of the run, so that a part of a run that has been
    /// replaced is not counted in the new one.
    std::map<PatternSlot, bool> writing_;
    std::map<PatternSlot, int> runNumbers_;
    /// By slot: the step of its latest run.
    std::map<PatternSlot, std::function<void()>> steps_;
};

} // namespace bramfin

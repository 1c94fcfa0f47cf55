/*
 * Owns the solution being played and keeps three indices into it. The frame and drag indices count
 * within the current section, so they return to 0 whenever the section changes.
 */
#include "core/solution/SolutionCursor.h"

namespace {
// The list getters return references, so their empty result needs an object that outlives the
// call.
const SolutionSection kNoSection;
}

void SolutionCursor::Begin(Solution solution) {
    playing = std::move(solution);
    solutionSectionIndex = 0;
    solutionPlaybackIndex = 0;
    solutionDragIndex = 0;
}

void SolutionCursor::Clear() {
    playing.reset();
    solutionSectionIndex = solutionPlaybackIndex = solutionDragIndex = 0;
}

// After the last section the index stays past the end; the lists then read as empty, so no frames
// are left and the drag counts as complete.
bool SolutionCursor::NextSection() {
    ++solutionSectionIndex;
    solutionPlaybackIndex = 0;
    solutionDragIndex = 0;
    return HasSection();
}

int SolutionCursor::SectionCount() const { return playing ? static_cast<int>(playing->sectionList.size()) : 0; }

bool SolutionCursor::HasSection() const { return solutionSectionIndex >= 0 && solutionSectionIndex < SectionCount(); }

// Also true when nothing is playing, as 0 + 1 >= 0.
bool SolutionCursor::IsLastSection() const { return solutionSectionIndex + 1 >= SectionCount(); }

// The reference points into playing, so Begin and Clear invalidate it.
const std::vector<SolutionPlaybackFrame>& SolutionCursor::playbackFrames() const {
    return HasSection() ? playing->sectionList[static_cast<std::size_t>(solutionSectionIndex)].playbackFrames
                        : kNoSection.playbackFrames;
}

const std::vector<DragPos>& SolutionCursor::dragList() const {
    return HasSection() ? playing->sectionList[static_cast<std::size_t>(solutionSectionIndex)].dragList
                        : kNoSection.dragList;
}

/*
 * Keeps undo and redo as two stacks of differences around one whole current state. Record pushes
 * the step that leads back from the new bytes to the old ones; Undo and Redo apply the top step of
 * one stack and push its reverse on the other. A step fits only the state it was measured from, so
 * steps must be applied in order from the top. State numbers travel with the steps, which lets
 * undoing to the saved state count as unmodified again.
 */
#include "document/UndoHistory.h"

#include <algorithm>
#include <utility>

namespace {

// Numbering starts at 1, so no state ever matches this.
constexpr std::uint64_t kNeverSaved = 0;

} // namespace

CUndoHistory::CUndoHistory(int steps, std::size_t bytes) : maxSteps(steps), maxBytes(bytes) {}

void CUndoHistory::Reset(std::string bytes, bool saved)
{
    current = std::move(bytes);
    currentState = nextState++;
    savedState = saved ? currentState : kNeverSaved;
    mergingKey = 0;
    undoSteps.clear();
    redoSteps.clear();
    stepBytes = 0;
}

bool CUndoHistory::Record(std::string bytes, std::uint64_t mergeKey)
{
    // The last test is needed because Forget may have dropped the step that the run was joining.
    const bool merging = mergeKey != 0 && mergeKey == mergingKey && !undoSteps.empty();
    // Unchanged bytes leave both stacks as they are, and an edit with the run's own key does not
    // end the run.
    if (bytes == current) {
        if (!merging)
            mergingKey = 0;
        return false;
    }
    for (const CStep& step : redoSteps)
        stepBytes -= step.middle.size();
    redoSteps.clear();

    if (merging) {
        // The step on top keeps the state before the first change of the run.
        CStep& top = undoSteps.back();
        // Must come before current is replaced: the top step was measured from it.
        std::string before = Apply(top, current);
        stepBytes -= top.middle.size();
        if (before == bytes) {
            // The run has come back to its start, so the old number returns too. If state 5 was
            // saved and typing made 6, deleting the typed text gives 5 again and the document is
            // unmodified.
            currentState = top.state;
            undoSteps.pop_back();
            current = std::move(before);
            mergingKey = 0;
            return true;
        }
        top = Difference(bytes, before, top.state);
        stepBytes += top.middle.size();
    } else {
        undoSteps.push_back(Difference(bytes, current, currentState));
        stepBytes += undoSteps.back().middle.size();
    }
    current = std::move(bytes);
    currentState = nextState++;
    mergingKey = mergeKey;
    // Comes after current is replaced, since its size counts towards the limit.
    Forget();
    return true;
}

const std::string& CUndoHistory::Undo()
{
    mergingKey = 0;
    if (undoSteps.empty())
        return current;
    // The reverse step is built while the old one is still on its stack; popping first would leave
    // Move with a dangling reference.
    redoSteps.push_back(Move(undoSteps.back(), current, currentState));
    undoSteps.pop_back();
    return current;
}

const std::string& CUndoHistory::Redo()
{
    mergingKey = 0;
    if (redoSteps.empty())
        return current;
    undoSteps.push_back(Move(redoSteps.back(), current, currentState));
    redoSteps.pop_back();
    return current;
}

std::size_t CUndoHistory::HeldBytes() const
{
    const std::size_t perStep = sizeof(CStep);
    return current.size() + stepBytes + perStep * (undoSteps.size() + redoSteps.size());
}

// Applies step to state and answers the step that leads back.
CUndoHistory::CStep CUndoHistory::Move(const CStep& step, std::string& state, std::uint64_t& stateId)
{
    std::string next = Apply(step, state);
    CStep back = Difference(next, state, stateId);
    state = std::move(next);
    stateId = step.state;
    return back;
}

CUndoHistory::CStep CUndoHistory::Difference(const std::string& from, const std::string& to, std::uint64_t toState)
{
    // From "abXcd" to "abYYcd" the prefix is 2, the suffix is 2 and the middle is "YY".
    const std::size_t shorter = std::min(from.size(), to.size());
    const auto firstDifference = std::mismatch(from.begin(), from.begin() + static_cast<std::ptrdiff_t>(shorter),
                                               to.begin());
    const std::size_t prefix = static_cast<std::size_t>(firstDifference.first - from.begin());
    // The common end may not reach back into the common start.
    const std::size_t room = shorter - prefix;
    const auto lastDifference = std::mismatch(from.rbegin(), from.rbegin() + static_cast<std::ptrdiff_t>(room),
                                              to.rbegin());
    const std::size_t suffix = static_cast<std::size_t>(lastDifference.first - from.rbegin());
    CStep step;
    step.prefix = prefix;
    step.suffix = suffix;
    step.middle = to.substr(prefix, to.size() - prefix - suffix);
    step.state = toState;
    return step;
}

std::string CUndoHistory::Apply(const CStep& step, const std::string& from)
{
    std::string to;
    to.reserve(step.prefix + step.middle.size() + step.suffix);
    to.append(from, 0, step.prefix);
    to.append(step.middle);
    // The suffix is counted from the end, so it is found even though the two states differ in
    // length.
    to.append(from, from.size() - step.suffix, step.suffix);
    return to;
}

// The oldest steps go first: what is left can always be undone in order.
void CUndoHistory::Forget()
{
    // This can empty the list, the newest step included; the current state is not a step and
    // stays.
    while (!undoSteps.empty() &&
           (static_cast<int>(undoSteps.size()) > maxSteps || HeldBytes() > maxBytes)) {
        stepBytes -= undoSteps.front().middle.size();
        undoSteps.pop_front();
    }
}

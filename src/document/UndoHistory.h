#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

// The document's past and future states for undo and redo, each state the
// bytes that saving the document gives. The current state is held whole;
// every other state is held as the bytes by which it differs from its
// neighbour (one run between the longest common start and end), so a step
// costs about what the edit changed. The oldest steps are forgotten beyond
// a number of steps or of bytes held.
class CUndoHistory {
public:
    static constexpr int kMaxSteps = 100;
    static constexpr std::size_t kMaxBytes = std::size_t{200} << 20;

    explicit CUndoHistory(int maxSteps = kMaxSteps, std::size_t maxBytes = kMaxBytes);

    // Forgets every step: bytes are the document now, saved as they are or
    // (saved false) not saved anywhere yet.
    void Reset(std::string bytes, bool saved = true);

    // A user's edit has ended with the document as bytes. Answers whether
    // the current state changed: bytes equal to it make no step. With a
    // non-zero mergeKey equal to that of the step on top, the edit joins that
    // step instead (typing into one field, moving one slider), and a step
    // merged back to the state before it goes away. Any other Record, Undo
    // or Redo ends the merging. Every Record forgets the redo steps.
    bool Record(std::string bytes, std::uint64_t mergeKey = 0);

    bool CanUndo() const { return !undoSteps.empty(); }
    bool CanRedo() const { return !redoSteps.empty(); }
    int UndoCount() const { return static_cast<int>(undoSteps.size()); }
    int RedoCount() const { return static_cast<int>(redoSteps.size()); }

    // Steps back or forward and answers the state to restore; the current
    // state as it is when there is no such step.
    const std::string& Undo();
    const std::string& Redo();

    const std::string& Current() const { return current; }

    // The current state is the one saved in the file now.
    void MarkSaved() { savedState = currentState; }
    // Whether the current state differs from the saved one (always, when
    // nothing was saved).
    bool IsModified() const { return currentState != savedState; }
    // A number that names the current state: equal numbers, equal states.
    std::uint64_t State() const { return currentState; }

    // What the history holds, in bytes: the current state and every step.
    std::size_t HeldBytes() const;

private:
    // Turns one state into its neighbour: the first `prefix` bytes and the
    // last `suffix` bytes are kept, the run between them becomes `middle`.
    struct CStep {
        std::size_t prefix = 0;
        std::size_t suffix = 0;
        std::string middle;
        std::uint64_t state = 0; // the state it leads to
    };
    static CStep Difference(const std::string& from, const std::string& to, std::uint64_t toState);
    static std::string Apply(const CStep& step, const std::string& from);
    static CStep Move(const CStep& step, std::string& state, std::uint64_t& stateId);
    void Forget();

    int maxSteps;
    std::size_t maxBytes;
    std::string current;
    std::uint64_t currentState = 0;
    std::uint64_t savedState = 0;
    std::uint64_t nextState = 1;
    std::uint64_t mergingKey = 0;
    std::deque<CStep> undoSteps; // the newest at the back
    std::deque<CStep> redoSteps; // the next at the back
    std::size_t stepBytes = 0;
};

// The undo history of play: every completed board change (a drop, a turn, a mirror, a figure
// set-up) is one step, kept as what it changed, so that Ctrl+Z can take it back and Ctrl+Y
// bring it again. In memory only, and bounded: the oldest steps fall away.
#pragma once

#include "playstate.h"

#include <QString>
#include <cstddef>
#include <deque>
#include <optional>
#include <vector>

enum class StepKind {
    Board, // pieces and paint order only; the clock and the figure stay as they are
    SetUp, // also the selected figure and its clock
};

// The clock as the player knows it. The window owns the timer and the label; the play state
// owns the start and the help flag.
struct ClockState {
    double StartTime = 0;
    bool HelpUsed = false;
    bool Running = false;
    QString Caption; // what the clock label showed; it is kept as is while the clock is stopped
    friend bool operator==(const ClockState&, const ClockState&) = default;
};

// Everything a step can change, taken whole when a step begins.
struct PlaySnapshot {
    PieceTable Table;
    std::array<int32_t, 26> DrawOrder{};
    int32_t Figure = -1; // the selected list entry
    ClockState Clock;
};

PlaySnapshot TakeSnapshot(const PlayState& state, int32_t figure, ClockState clock);

// Where an undo or a redo leads: for a set-up step, the figure to select and the clock to set.
struct StepTarget {
    StepKind Kind = StepKind::Board;
    int32_t Figure = -1;
    ClockState Clock;
};

class PlayHistory {
public:
    static constexpr size_t DefaultLimit = 10000;

    explicit PlayHistory(size_t limit = DefaultLimit);

    // A step begins with the state `before`. A step already begun (a set-up while a drag runs)
    // keeps its pieces and paint order, and takes figure and clock from `before`: a drag's
    // pieces count from its press, the clock from the moment the step is decided.
    void BeginStep(PlaySnapshot before);
    bool StepBegun() const { return m_begun.has_value(); }
    // Ends the step begun and records it, with `after` as its end, clearing what could be
    // redone. A board step that changed nothing is dropped; a set-up always counts (its clock
    // changed). Without a begun step nothing happens.
    void EndStep(StepKind kind, const PlaySnapshot& after);

    size_t UndoCount() const { return m_undo.size(); }
    size_t RedoCount() const { return m_redo.size(); }
    std::optional<StepTarget> UndoTarget() const;
    std::optional<StepTarget> RedoTarget() const;

    // Takes the last step back on the pieces, the piece count and the paint order of `state`;
    // the window applies figure and clock from UndoTarget(), asked for before. `now` is the
    // clock of this moment: a redo of a set-up brings it back, so a look at the solution stays
    // charged. Returns false when there is nothing to undo.
    bool Undo(PlayState& state, const ClockState& now);
    bool Redo(PlayState& state, const ClockState& now);

    void Clear();

private:
    // A piece as a step keeps it: the outline up to VertexCount only (the slots past it belong to
    // no outline, and no step changes them).
    struct StoredPiece {
        int32_t Id = 0;
        uint32_t Color = 0;
        int32_t VertexCount = 0;
        double X = 0;
        double Y = 0;
        std::vector<TPoint32> Outline;
    };
    struct PieceChange {
        int32_t Slot = 0;
        StoredPiece Before;
        StoredPiece After;
    };
    struct Step {
        StepKind Kind = StepKind::Board;
        std::vector<PieceChange> Pieces; // only those that changed
        int32_t CountBefore = 0;
        int32_t CountAfter = 0;
        std::array<int32_t, 26> DrawOrderBefore{};
        std::array<int32_t, 26> DrawOrderAfter{};
        int32_t FigureBefore = -1; // figure and clock: set-up steps only
        int32_t FigureAfter = -1;
        ClockState ClockBefore;
        ClockState ClockAfter;
    };

    static Step diff(StepKind kind, const PlaySnapshot& before, const PlaySnapshot& after);
    static void apply(const Step& step, bool back, PlayState& state);
    static bool visible(const Step& step);

    size_t m_limit;
    std::optional<PlaySnapshot> m_begun;
    std::deque<Step> m_undo;
    std::deque<Step> m_redo;
};

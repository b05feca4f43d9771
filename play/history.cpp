/*
 * Keeps play history as two stacks of differences. BeginStep holds a whole snapshot until EndStep
 * compares it with the end state and stores just the slots that differ, with their values on both
 * sides. Undo and Redo write one side of a step into the play state and move the step to the other
 * stack, so it can be walked in both directions. Figure and clock are not written here; the caller
 * gets them from the targets.
 */
#include "history.h"

#include <algorithm>
#include <span>
#include <utility>

namespace {

std::span<const TPoint32> outlineOf(const TPiece& piece)
{
    // The count may lie outside the array, so the view is clamped to it; samePiece and the stored
    // piece still use the raw count.
    const auto n = std::clamp<int32_t>(piece.VertexCount, 0, int32_t(piece.Vertices.size()));
    return {piece.Vertices.data(), size_t(n)};
}

bool samePiece(const TPiece& a, const TPiece& b)
{
    const auto outlineA = outlineOf(a);
    const auto outlineB = outlineOf(b);
    return a.Id == b.Id && a.Color == b.Color && a.VertexCount == b.VertexCount && a.X == b.X && a.Y == b.Y
           && std::equal(outlineA.begin(), outlineA.end(), outlineB.begin(), outlineB.end());
}

} // namespace

// A board step the player could see: a drag on no piece moves only the spare slot, and undoing
// it would seem to do nothing.
bool PlayHistory::visible(const Step& step)
{
    const bool piecesMoved = std::any_of(step.Pieces.begin(), step.Pieces.end(),
                                         [](const PieceChange& change) { return change.Slot != 0; });
    return piecesMoved || step.CountBefore != step.CountAfter || step.DrawOrderBefore != step.DrawOrderAfter;
}

PlaySnapshot TakeSnapshot(const PlayState& state, int32_t figure, ClockState clock)
{
    PlaySnapshot snapshot;
    // Takes just the table part of the state, so a drag in progress and the selection are not part
    // of a snapshot.
    snapshot.Table = static_cast<const PieceTable&>(state);
    snapshot.DrawOrder = state.DrawOrder;
    snapshot.Figure = figure;
    snapshot.Clock = std::move(clock);
    return snapshot;
}

// A limit of 0 becomes 1; otherwise EndStep would drop each step as soon as it was recorded.
PlayHistory::PlayHistory(size_t limit) : m_limit(std::max<size_t>(limit, 1)) {}

void PlayHistory::BeginStep(PlaySnapshot before)
{
    if (!m_begun) {
        m_begun = std::move(before);
        return;
    }
    m_begun->Figure = before.Figure;
    m_begun->Clock = std::move(before.Clock);
}

void PlayHistory::EndStep(StepKind kind, const PlaySnapshot& after)
{
    if (!m_begun)
        return;
    Step step = diff(kind, *m_begun, after);
    // Reset before the visibility test, so that a dropped step does not stay begun and lend its
    // old pieces to the next one.
    m_begun.reset();
    // Leaving here keeps the redo stack: a click that changes nothing does not cost the player
    // what could be redone.
    if (kind == StepKind::Board && !visible(step))
        return;
    m_redo.clear();
    m_undo.push_back(std::move(step));
    while (m_undo.size() > m_limit)
        m_undo.pop_front();
}

PlayHistory::Step PlayHistory::diff(StepKind kind, const PlaySnapshot& before, const PlaySnapshot& after)
{
    Step step;
    step.Kind = kind;
    step.CountBefore = before.Table.PieceCount;
    step.CountAfter = after.Table.PieceCount;
    step.DrawOrderBefore = before.DrawOrder;
    step.DrawOrderAfter = after.DrawOrder;
    // For a board step these fields keep their defaults, so its target carries figure -1 and an
    // empty clock.
    if (kind == StepKind::SetUp) {
        step.FigureBefore = before.Figure;
        step.FigureAfter = after.Figure;
        step.ClockBefore = before.Clock;
        step.ClockAfter = after.Clock;
    }
    const auto store = [](const TPiece& piece) {
        const auto outline = outlineOf(piece);
        return StoredPiece{piece.Id, piece.Color, piece.VertexCount,
                           piece.X,  piece.Y,     std::vector<TPoint32>(outline.begin(), outline.end())};
    };
    // Every slot, the spare slot 0 too: a drag that began on no piece moves it.
    for (size_t k = 0; k < before.Table.Pieces.size(); ++k) {
        const TPiece& was = before.Table.Pieces[k];
        const TPiece& is = after.Table.Pieces[k];
        if (!samePiece(was, is))
            step.Pieces.push_back({int32_t(k), store(was), store(is)});
    }
    return step;
}

void PlayHistory::apply(const Step& step, bool back, PlayState& state)
{
    for (const PieceChange& change : step.Pieces) {
        const StoredPiece& stored = back ? change.Before : change.After;
        TPiece& piece = state.Pieces[size_t(change.Slot)];
        piece.Id = stored.Id;
        piece.Color = stored.Color;
        piece.VertexCount = stored.VertexCount;
        piece.X = stored.X;
        piece.Y = stored.Y;
        // The stored outline was clamped when taken, so it fits the array; vertices past it stay
        // as they are.
        std::copy(stored.Outline.begin(), stored.Outline.end(), piece.Vertices.begin());
    }
    state.PieceCount = back ? step.CountBefore : step.CountAfter;
    state.DrawOrder = back ? step.DrawOrderBefore : step.DrawOrderAfter;
}

std::optional<StepTarget> PlayHistory::UndoTarget() const
{
    if (m_undo.empty())
        return std::nullopt;
    // The target describes the step on top of the stack; once Undo has popped it, this would name
    // the next older one.
    const Step& step = m_undo.back();
    return StepTarget{step.Kind, step.FigureBefore, step.ClockBefore};
}

std::optional<StepTarget> PlayHistory::RedoTarget() const
{
    if (m_redo.empty())
        return std::nullopt;
    const Step& step = m_redo.back();
    return StepTarget{step.Kind, step.FigureAfter, step.ClockAfter};
}

bool PlayHistory::Undo(PlayState& state, const ClockState& now)
{
    if (m_undo.empty())
        return false;
    Step step = std::move(m_undo.back());
    m_undo.pop_back();
    apply(step, true, state);
    // Replaces the clock recorded at the end of the set-up: if that was A and the undo happens at
    // clock B, RedoTarget then gives B.
    if (step.Kind == StepKind::SetUp)
        step.ClockAfter = now;
    m_redo.push_back(std::move(step));
    return true;
}

bool PlayHistory::Redo(PlayState& state, const ClockState& now)
{
    if (m_redo.empty())
        return false;
    Step step = std::move(m_redo.back());
    m_redo.pop_back();
    apply(step, false, state);
    // The mirror image of Undo: the next undo of this set-up returns to the clock as it was at
    // this redo.
    if (step.Kind == StepKind::SetUp)
        step.ClockBefore = now;
    // Needs no trimming: steps just move between the stacks, and EndStep empties one and bounds
    // the other, so both together never exceed the limit.
    m_undo.push_back(std::move(step));
    return true;
}

void PlayHistory::Clear()
{
    // Also forgets a step in progress, so an EndStep that follows records nothing.
    m_begun.reset();
    m_undo.clear();
    m_redo.clear();
}

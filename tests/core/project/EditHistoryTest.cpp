// The undo history of the project's inputs: snapshots, undo and redo, and the saved state
// that tells whether the project has changes.
#include "project/CProjectData.h"
#include "project/EditHistory.h"

#include <gtest/gtest.h>

namespace {

// Takes a snapshot of a default record that differs only in b, so two calls with the same width
// give equal snapshots and different widths never do.
std::string WithWidth(double b)
{
    CProjectData p;
    p.b = b;
    return TakeSnapshot(p);
}

} // namespace

TEST(EditHistory, SnapshotsRestoreEveryInputAndNothingElse)
{
    CProjectData edited;
    edited.b = 0.35;
    edited.Projet = "Pont";
    edited.nAfi2 = 3;
    edited.SectionPosition = 1;
    CProjectData target;
    target.bVerifOk = 1;
    // bVerifOk, a result, is set only on target; the restore writes inputs and leaves it as it
    // was.
    RestoreSnapshot(target, TakeSnapshot(edited));
    EXPECT_EQ(TakeSnapshot(target), TakeSnapshot(edited));
    EXPECT_EQ(target.Projet, "Pont");
    EXPECT_EQ(target.bVerifOk, 1) << "results are not inputs";
}

TEST(EditHistory, DerivedValuesAreNoInputs)
{
    CProjectData p;
    p.EffortsAuCDG = true;
    p.LargeurNette = false;
    const std::string inputs = TakeSnapshot(p);
    // ftj, zf and SigmaFu are always derived, while zp and bn count as derived only while
    // EffortsAuCDG is true and LargeurNette false.
    p.ftj = 2.4;
    p.zf = 0.7;
    p.SigmaFu = 840.0;
    p.zp = 0.5;
    p.bn = 0.3;
    EXPECT_EQ(TakeSnapshot(p), inputs) << "derived values do not make a change";
    // Once both flags flip, zp and bn are typed inputs, so changing them alone changes the
    // snapshot.
    p.EffortsAuCDG = false;
    p.LargeurNette = true;
    CProjectData typed = p;
    typed.zp = 0.45;
    typed.bn = 0.25;
    EXPECT_NE(TakeSnapshot(typed), TakeSnapshot(p)) << "a level and a net width typed are inputs";
}

TEST(EditHistory, UndoAndRedoWalkTheStates)
{
    CEditHistory history;
    // Reset sets the first state and marks it as saved.
    history.Reset(WithWidth(0.5));
    EXPECT_FALSE(history.IsModified());
    // Record adds a step only when the snapshot differs from the current state, and returns
    // whether it did.
    EXPECT_FALSE(history.Record(WithWidth(0.5))) << "no change, no step";
    EXPECT_TRUE(history.Record(WithWidth(0.4)));
    EXPECT_TRUE(history.Record(WithWidth(0.3)));
    EXPECT_TRUE(history.IsModified());
    // Undo steps back and returns the snapshot to restore: two undos from 0.3 pass 0.4 and reach
    // 0.5.
    EXPECT_EQ(history.Undo(), WithWidth(0.4));
    EXPECT_EQ(history.Undo(), WithWidth(0.5));
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.IsModified()) << "back at the saved state";
    EXPECT_EQ(history.Redo(), WithWidth(0.4));
    EXPECT_TRUE(history.CanRedo());
    EXPECT_TRUE(history.Record(WithWidth(0.2)));
    EXPECT_FALSE(history.CanRedo()) << "a new change drops what could be redone";
}

// Saving marks 0.4. Undoing returns to 0.5, and recording 0.3 replaces the step that held 0.4.
// From then on no undo or redo leads back to the saved state, and both reachable states read as
// modified.
TEST(EditHistory, ASavedStateThatWasUndoneAndReplacedIsGone)
{
    CEditHistory history;
    history.Reset(WithWidth(0.5));
    history.Record(WithWidth(0.4));
    EXPECT_TRUE(history.IsModified());
    history.MarkSaved();
    EXPECT_FALSE(history.IsModified());
    history.Undo();
    EXPECT_TRUE(history.IsModified());
    history.Record(WithWidth(0.3));
    history.Undo();
    EXPECT_TRUE(history.IsModified()) << "the saved 0.4 can no longer be reached";
}
